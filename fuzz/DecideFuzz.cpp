// The deciding conversion on fuzzed files. The first bytes choose the options, the hyphen forms,
// an exception word, a few words of the folder and a repeat count; the rest, repeated,
// is the file, so that it spans several chunks of the smallest size. With the line filter's own
// decisions the bytes must be the default conversion's (ascii alone) and the line-by-line
// conversion's (with the forms); with the folder's words and the forms, small chunks must give
// the bytes and the report rows of one chunk.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzChoices.h"
#include "FuzzDecisions.h"
#include "FuzzInput.h"
#include "LineByLine.h"
#include "ScratchFolder.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "decide/DecidingConverter.h"
#include "decide/DecisionTable.h"
#include "decide/HyphenDecider.h"
#include "decide/WordCounts.h"
#include "pipeline/FollowingInputs.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"
#include "run/FilterConverter.h"

namespace {

class NoFollowingInputs final : public FollowingInputs {
public:
    bool Open(std::size_t, TextReader&) override { return false; }
    std::string HostPath(std::size_t) const override { return {}; }
};

// Converts the scratch input into the scratch output and returns the output's bytes.
template <typename Convert>
std::string Converted(const ScratchFolder& scratch, Convert&& convert) {
    TextReader input;
    TextWriter output;
    Check(input.Open(scratch.File("input.txt")), "the input opens");
    Check(output.Open(scratch.File("output.txt")), "the output opens");
    convert(input, output);
    output.Close();
    return ScratchFolder::Read(scratch.File("output.txt"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const ConversionOptions options = FuzzedOptions(in);
    const HyphenForms forms = FuzzedForms(in);
    ExceptionWordSet words;
    words.Add(in.Text(8));
    const WordCounts folder = FuzzedFolder(in);
    const unsigned repeat = in.Byte() % 16 + 1;
    const std::string piece = in.Rest();
    std::string text;
    // Enough bytes for a few of the smallest chunks, whatever the fuzzer's length.
    for (unsigned i = 0; i < repeat || (!piece.empty() && text.size() < 6 * LineFilter::kReadSize);
         ++i)
        text += piece;

    const ScratchFolder& scratch = ScratchFolder::Get();
    ScratchFolder::Write(scratch.File("input.txt"), text);
    NoPump pump;
    const WordCounts noWords;

    // The filter's decisions: the default conversion's bytes, in chunks of every size.
    const HyphenDecider byFilter(words);
    const LineFilter filter(options, words);
    Pipeline& inOneChunk = Pipelines::InOneChunk();
    Pipeline& inSmallChunks = Pipelines::InSmallChunks();
    Pipeline& ofTheRun = Pipelines::OfTheRun();
    FilterConverter fast(filter);
    const std::string expected = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        ofTheRun.Run(input, &output, fast, pump);
    });
    for (Pipeline* pipeline : {&inSmallChunks, &ofTheRun}) {
        DecisionTable table;
        DecidingConverter deciding(options, byFilter, &table);
        const std::string got = Converted(scratch, [&](TextReader& input, TextWriter& output) {
            deciding.ConvertFile(*pipeline, input, &output, "input.txt", noWords, pump);
        });
        Check(got == expected, "the filter's decisions give the default conversion's bytes");
    }

    // The filter's decisions with the forms: the line-by-line conversion's bytes.
    LineByLine lines(filter, forms, LineByLine::Join::WithinFile);
    NoFollowingInputs none;
    const std::string byLines = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        lines.ConvertFile(input, output, pump, none);
    });
    DecidingConverter withForms(options, byFilter, nullptr, forms);
    const std::string decided = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        withForms.ConvertFile(inSmallChunks, input, &output, "input.txt", noWords, pump);
    });
    Check(decided == byLines, "the filter's decisions with forms give the line conversion's bytes");

    // The folder's words and the forms: chunk boundaries change nothing.
    const HyphenDecider byWords(words, folder, nullptr);
    DecisionTable wholeTable;
    DecisionTable chunkedTable;
    DecidingConverter whole(options, byWords, &wholeTable, forms);
    DecidingConverter chunked(options, byWords, &chunkedTable, forms);
    const std::string once = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        whole.ConvertFile(inOneChunk, input, &output, "input.txt", folder, pump);
    });
    const std::string inChunks = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        chunked.ConvertFile(inSmallChunks, input, &output, "input.txt", folder, pump);
    });
    Check(once == inChunks, "chunks give the bytes of the whole file");
    Check(SameRows(wholeTable, chunkedTable), "chunks give the rows of the whole file");
    return 0;
}
