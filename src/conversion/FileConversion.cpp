#include "conversion/FileConversion.h"

#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

void ConvertFile(TextReader& input, TextWriter& output, LineFilter& filter, char* buffer,
                 LinePump& pump) {
    filter.StartFile();
    while (input.ReadLine(buffer, LineFilter::kReadSize) != 0) {
        pump.PumpOneMessage();
        const std::string_view bytes = filter.FilterLine(buffer);
        output.Write(bytes.data(), bytes.size());
    }
}
