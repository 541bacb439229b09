// The read-filter-write path on fuzzed file contents: the input bytes go to a file, are read
// in text mode, filtered and written, and every read, every filtered line and the output file
// are checked against the plain reference. Then the same file goes through the conversion in
// chunks, with a small chunk size and some workers, which must write what the reference does:
// its unchanged lines copied as they stand, the others through the filter.
// The first bytes choose the options, the read size, the chunk shape and up to three exception
// words.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ConversionReference.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ScratchFolder.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"
#include "run/FilterConverter.h"

namespace {

// Short reads as well as the run's, so that lines split often.
std::size_t ReadSize(std::uint8_t choice) {
    return choice % 4 == 0 ? 2 + choice / 4 % 16 : LineFilter::kReadSize;
}

// Chunks small enough that most lines straddle one, and the run's read size about them, with
// or without workers and a writing thread. One pipeline of each shape for the whole session,
// as a run keeps one for all its files.
Pipeline& PipelineOfShape(std::uint8_t choice) {
    static const std::size_t kChunkSizes[] = {1, 2, 3, 7, 16, 64, 5119, 5121};
    static std::map<std::tuple<std::size_t, unsigned, Pipeline::Writing>, std::unique_ptr<Pipeline>>
        made;
    const auto shape =
        std::make_tuple(kChunkSizes[choice % 8], choice / 8 % 3u,
                        choice / 24 % 2 ? Pipeline::Writing::OwnThread : Pipeline::Writing::Here);
    std::unique_ptr<Pipeline>& pipeline = made[shape];
    if (!pipeline)
        pipeline = std::make_unique<Pipeline>(
            Pipeline::Shape{std::get<0>(shape), std::get<1>(shape), std::get<2>(shape)});
    return *pipeline;
}

class IdlePump : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.Byte();
    const auto column = static_cast<std::int16_t>(static_cast<std::int8_t>(in.Byte()));
    const std::uint8_t flags = in.Byte();
    const ConversionOptions options{static_cast<LeadingBlankMode>(mode % 3), column,
                                    (flags & 1) != 0};
    const std::size_t readSize = ReadSize(in.Byte());
    Pipeline& pipeline = PipelineOfShape(in.Byte());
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

    reference::Filter lineByLine(options, words);
    std::string runOutput;
    for (const std::string& read : reference::Reads(fileBytes, LineFilter::kReadSize))
        runOutput += lineByLine.FilterLine(read);
    TextReader chunkReader;
    TextWriter chunkWriter;
    Check(chunkReader.Open(inputPath), "input opens again");
    Check(chunkWriter.Open(outputPath), "output opens again");
    IdlePump pump;
    FilterConverter converter(filter);
    pipeline.Run(chunkReader, &chunkWriter, converter, pump);
    chunkWriter.Close();
    Check(ScratchFolder::Read(outputPath) == reference::TextModeBytes(runOutput),
          "the conversion in chunks writes what the reference does");
    return 0;
}
