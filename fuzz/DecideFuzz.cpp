// The deciding conversion on fuzzed files. The first bytes choose the options, the hyphen forms,
// an exception word, a few words of the folder and a repeat count; the rest, repeated,
// is the file, so that it spans several chunks of the smallest size. With the line filter's own
// decisions the bytes must be the default conversion's (ascii alone) and the line-by-line
// conversion's (with the forms); with the folder's words, the forms and hyphenation patterns,
// small chunks must give the bytes and the report rows of one chunk, also with every decision of
// the report turned the other way and pinned.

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
#include "decide/DecisionReportWriter.h"
#include "decide/HyphenDecider.h"
#include "decide/HyphenPatterns.h"
#include "decide/PinnedDecisions.h"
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

// The report's rows as a decisions file, each decision turned the other way: join and keep
// swap, leave joins; a dash is no choice.
std::string TurnedOver(const KeptRows& table) {
    using Action = HyphenDecision::Action;
    std::string turned = std::string(DecisionReportWriter::kHeader) + "\n";
    for (DecisionRow row : table.rows) {
        if (row.decision.action == Action::Dash)
            continue;
        row.decision.action = row.decision.action == Action::Join ? Action::Keep : Action::Join;
        DecisionReportWriter::AppendRow(turned, row);
    }
    return turned;
}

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
        KeptRows table;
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

    // The folder's words, the forms and patterns that allow a break before some letters and
    // not before others: chunk boundaries change nothing.
    HyphenPatterns patterns;
    patterns.Add("UTF-8\n1b\n1d\n1g\n1m\n1n\n1p\n1t\n");
    HyphenDecider byWords(words, folder, nullptr);
    byWords.UsePatterns(patterns);
    KeptRows wholeTable;
    KeptRows chunkedTable;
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

    // Every row turned the other way and pinned: chunks still give the whole file's bytes and
    // rows, and apply the same rows.
    ScratchFolder::Write(scratch.File("reviewed.tsv"), TurnedOver(wholeTable));
    const PinnedDecisions pinnedWhole = PinnedDecisions::Load(scratch.File("reviewed.tsv"));
    const PinnedDecisions pinnedChunked = PinnedDecisions::Load(scratch.File("reviewed.tsv"));
    KeptRows pinnedWholeTable;
    KeptRows pinnedChunkedTable;
    DecidingConverter wholePinned(options, byWords, &pinnedWholeTable, forms);
    DecidingConverter chunkedPinned(options, byWords, &pinnedChunkedTable, forms);
    const std::string pinnedOnce = Converted(scratch, [&](TextReader& input, TextWriter& output) {
        wholePinned.ConvertFile(inOneChunk, input, &output, "input.txt", folder, pump, nullptr,
                                {pinnedWhole.For("input.txt"), {}});
    });
    const std::string pinnedInChunks =
        Converted(scratch, [&](TextReader& input, TextWriter& output) {
            chunkedPinned.ConvertFile(inSmallChunks, input, &output, "input.txt", folder, pump,
                                      nullptr, {pinnedChunked.For("input.txt"), {}});
        });
    Check(pinnedOnce == pinnedInChunks, "pinned chunks give the bytes of the whole file");
    Check(SameRows(pinnedWholeTable, pinnedChunkedTable),
          "pinned chunks give the rows of the whole file");
    Check(pinnedWhole.Tally({"input.txt"}).applied == pinnedChunked.Tally({"input.txt"}).applied,
          "pinned chunks apply the rows of the whole file");
    return 0;
}
