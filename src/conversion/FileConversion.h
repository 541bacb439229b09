#pragma once

#include <cstddef>
#include <memory>

class LineFilter;
class TextReader;
class TextWriter;

// Called between the chunks of a file; lets the window handle one waiting message.
class LinePump {
public:
    virtual void PumpOneMessage() = 0;

protected:
    ~LinePump() = default;
};

// Converts files on several cores with the result of converting them line by line: the input
// is read in chunks that end after a line end, each chunk's lines are filtered by a worker and
// the chunks are written in order. Made once per run: the workers and the buffers last as long
// as it does, so memory does not grow with the size of a file.
class FileConversion {
public:
    static constexpr std::size_t kChunkSize = 256 * 1024;

    // Workers for this machine: none on one core (the calling thread converts), else one a
    // core up to eight.
    static unsigned DefaultWorkerCount();

    // Chunks of about `chunkSize` bytes (a chunk may take one read of a line more).
    explicit FileConversion(std::size_t chunkSize = kChunkSize,
                            unsigned workers = DefaultWorkerCount());
    FileConversion(const FileConversion&) = delete;
    FileConversion& operator=(const FileConversion&) = delete;
    ~FileConversion();

    // Converts one open input into one open output: reads lines of at most 5119 bytes,
    // filters them with copies of `filter` (as after StartFile) and writes them, pumping
    // between chunks. Read and write errors propagate as std::system_error, what was written
    // before them stays written.
    void ConvertFile(TextReader& input, TextWriter& output, const LineFilter& filter,
                     LinePump& pump);

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline_;
};
