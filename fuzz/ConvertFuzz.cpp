// The read-filter-write path on fuzzed file contents: the input bytes go to a file, are read
// in text mode, filtered and written, and every read, every filtered line and the output file
// are checked against the plain reference. The first bytes choose the options and up to three
// exception words.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConversionReference.h"
#include "FuzzInput.h"
#include "ScratchFolder.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Short reads as well as the run's, so that lines split often.
std::size_t ReadSize(std::uint8_t choice) {
    return choice % 4 == 0 ? 2 + choice / 4 % 16 : LineFilter::kReadSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.Byte();
    const auto column = static_cast<std::int16_t>(static_cast<std::int8_t>(in.Byte()));
    const std::uint8_t flags = in.Byte();
    const ConversionOptions options{static_cast<LeadingBlankMode>(mode % 3), column,
                                    (flags & 1) != 0};
    const std::size_t readSize = ReadSize(in.Byte());
    std::vector<std::string> words;
    ExceptionWordSet set;
    for (int i = 0; i < (flags >> 1) % 4; ++i) {
        words.push_back(in.Text(8));
        set.Add(words.back());
    }
    const std::string fileBytes = in.Rest();

    const ScratchFolder& folder = ScratchFolder::Get();
    const std::string inputPath = folder.File("input.txt");
    const std::string outputPath = folder.File("output.txt");
    ScratchFolder::Write(inputPath, fileBytes);

    TextReader reader;
    TextWriter writer;
    Check(reader.Open(inputPath), "input opens");
    Check(writer.Open(outputPath), "output opens");
    LineFilter filter(options, set);
    filter.StartFile();
    reference::Filter expected(options, words);

    const std::vector<std::string> reads = reference::Reads(fileBytes, readSize);
    std::string written;
    std::vector<char> buffer(readSize);
    for (const std::string& read : reads) {
        const std::size_t got = reader.ReadLine(buffer.data(), readSize);
        Check(std::string(buffer.data(), got) == read, "reads match the text-mode rules");
        Check(buffer[got] == '\0', "a read is terminated");

        // The filter gets exactly the read and its terminator, so that any write past them
        // is caught.
        const auto line = std::make_unique<char[]>(got + 1);
        std::memcpy(line.get(), buffer.data(), got + 1);
        const std::string_view out = filter.FilterLine(line.get());
        Check(out.data() >= line.get() && out.data() + out.size() <= line.get() + got + 1,
              "output lies in the line buffer");
        Check(out.size() <= got + 1, "a line grows by one line end at most");
        Check(out == expected.FilterLine(read), "filtered line matches the reference");
        writer.Write(out.data(), out.size());
        written += out;
    }
    Check(reader.ReadLine(buffer.data(), readSize) == 0, "reading ends with the reference");
    Check(reader.ReadLine(buffer.data(), readSize) == 0, "reading stays ended");
    writer.Close();

    const std::string outputBytes = ScratchFolder::Read(outputPath);
    Check(outputBytes == reference::TextModeBytes(written), "output file is the lines in CR LF");
    for (std::size_t i = 0; i < outputBytes.size(); ++i) {
        Check(outputBytes[i] != '\n' || (i > 0 && outputBytes[i - 1] == '\r'),
              "every line end is CR LF");
    }
    Check(outputBytes.find('\x1A') == std::string::npos, "no Ctrl-Z is written");
    return 0;
}
