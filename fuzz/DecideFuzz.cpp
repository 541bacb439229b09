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
#include "ScratchFolder.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "decide/DecidingConversion.h"
#include "decide/DecisionTable.h"
#include "decide/HyphenDecider.h"
#include "decide/WordCounts.h"
#include "pipeline/FileConversion.h"
#include "pipeline/LineConversion.h"
#include "platform/TextFile.h"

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
    FileConversion plain;
    const std::string expected = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        plain.ConvertFile(input, output, filter, pump);
    });
    for (const std::size_t chunkSize : {std::size_t{1}, DecidingConversion::kChunkSize}) {
        DecisionTable table;
        DecidingConversion deciding(options, byFilter, &table, chunkSize);
        const std::string got = Converted(scratch, [&](TextReader& input, TextWriter& output) {
            deciding.ConvertFile(input, &output, "input.txt", noWords, pump);
        });
        Check(got == expected, "the filter's decisions give the default conversion's bytes");
    }

    // The filter's decisions with the forms: the line-by-line conversion's bytes.
    LineConversion lines(filter, forms, LineConversion::Join::WithinFile);
    NoFollowingInputs none;
    const std::string byLines = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        lines.ConvertFile(input, output, pump, none);
    });
    DecidingConversion withForms(options, byFilter, nullptr, 1, forms);
    const std::string decided = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        withForms.ConvertFile(input, &output, "input.txt", noWords, pump);
    });
    Check(decided == byLines, "the filter's decisions with forms give the line conversion's bytes");

    // The folder's words and the forms: chunk boundaries change nothing.
    const HyphenDecider byWords(words, folder, nullptr);
    DecisionTable wholeTable;
    DecisionTable chunkedTable;
    DecidingConversion whole(options, byWords, &wholeTable, text.size() + 1, forms);
    DecidingConversion chunked(options, byWords, &chunkedTable, 1, forms);
    const std::string once = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        whole.ConvertFile(input, &output, "input.txt", folder, pump);
    });
    const std::string inChunks = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        chunked.ConvertFile(input, &output, "input.txt", folder, pump);
    });
    Check(once == inChunks, "chunks give the bytes of the whole file");
    Check(SameRows(wholeTable, chunkedTable), "chunks give the rows of the whole file");
    return 0;
}
