#pragma once

class LineFilter;
class TextReader;
class TextWriter;

// Called once per line read; lets the window handle one waiting message.
class LinePump {
public:
    virtual void PumpOneMessage() = 0;

protected:
    ~LinePump() = default;
};

// Converts one open input into one open output: reads lines of at most 5119 bytes into
// `buffer` (LineFilter::kBufferSize bytes), pumps, filters and writes each. Calls StartFile
// first. Read and write errors propagate as std::system_error.
void ConvertFile(TextReader& input, TextWriter& output, LineFilter& filter, char* buffer,
                 LinePump& pump);
