// Joins across files on fuzzed pages. The first bytes choose the options, the hyphen forms, an
// exception word and a few words of the folder; the rest, cut at each 0x01 byte, gives the
// pages. With the line filter's own decisions the deciding conversion must give the
// line-by-line conversion's bytes for every page, in chunks of every size; with the folder's
// words, small chunks must give the bytes and the report rows of one chunk.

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
#include "decide/HyphenDecider.h"
#include "decide/WordCounts.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/FollowingInputs.h"
#include "pipeline/PageChain.h"
#include "platform/TextFile.h"

namespace {

// The scratch pages after `current`.
class ScratchPages final : public FollowingInputs {
public:
    ScratchPages(std::size_t current, std::size_t pages) : current_(current), pages_(pages) {}

    bool Open(std::size_t index, TextReader& input) override {
        const std::string path = HostPath(index);
        return !path.empty() && input.Open(path);
    }
    std::string HostPath(std::size_t index) const override {
        const std::size_t page = current_ + 1 + index;
        return page < pages_ ? ScratchFolder::Get().Page(page) : std::string();
    }

private:
    const std::size_t current_;
    const std::size_t pages_;
};

// Converts every page in turn with `convert(input, output, following)` and returns the outputs.
template <typename Convert>
std::vector<std::string> Converted(std::size_t pages, Convert&& convert) {
    const ScratchFolder& scratch = ScratchFolder::Get();
    std::vector<std::string> outputs;
    for (std::size_t page = 0; page < pages; ++page) {
        TextReader input;
        TextWriter output;
        Check(input.Open(scratch.Page(page)), "the page opens");
        Check(output.Open(scratch.File("output.txt")), "the output opens");
        ScratchPages following(page, pages);
        convert(input, output, following);
        output.Close();
        outputs.push_back(ScratchFolder::Read(scratch.File("output.txt")));
    }
    return outputs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const ConversionOptions options = FuzzedOptions(in);
    const HyphenForms forms = FuzzedForms(in);
    ExceptionWordSet words;
    words.Add(in.Text(8));
    const WordCounts folder = FuzzedFolder(in);
    const std::string rest = in.Rest();
    const ScratchFolder& scratch = ScratchFolder::Get();
    std::size_t pages = 0;
    for (std::size_t start = 0; pages < ScratchFolder::kPages; ++pages) {
        const std::size_t end = std::min(rest.find('\x01', start), rest.size());
        ScratchFolder::Write(scratch.Page(pages), rest.substr(start, end - start));
        if (end == rest.size()) {
            ++pages;
            break;
        }
        start = end + 1;
    }
    NoPump pump;
    const WordCounts noWords;
    const auto wordsOf = [&](const std::string&) -> const WordCounts& { return noWords; };

    const LineFilter filter(options, words);
    LineByLine lines(filter, forms, LineByLine::Join::AcrossFiles);
    const std::vector<std::string> expected =
        Converted(pages, [&](TextReader& input, TextWriter& output, FollowingInputs& following) {
            lines.ConvertFile(input, output, pump, following);
        });
    const HyphenDecider byFilter(words);
    for (Pipeline* pipeline : {&Pipelines::InSmallChunks(), &Pipelines::OfTheRun()}) {
        DecidingConverter deciding(options, byFilter, nullptr, forms);
        const std::vector<std::string> got = Converted(
            pages, [&](TextReader& input, TextWriter& output, FollowingInputs& following) {
                PageChain chain(following, wordsOf);
                deciding.ConvertFile(*pipeline, input, &output, "page", noWords, pump, &chain);
            });
        Check(got == expected, "the filter's decisions give the line conversion's pages");
    }

    const HyphenDecider byWords(words, folder, nullptr);
    const auto folderOf = [&](const std::string&) -> const WordCounts& { return folder; };
    const auto byFolder = [&](Pipeline& pipeline, KeptRows& table) {
        DecidingConverter deciding(options, byWords, &table, forms);
        return Converted(
            pages, [&](TextReader& input, TextWriter& output, FollowingInputs& following) {
                // Every page's words, as its own conversion has them.
                PageChain chain(following, folderOf);
                deciding.ConvertFile(pipeline, input, &output, "page", folder, pump, &chain);
            });
    };
    KeptRows wholeTable;
    KeptRows chunkedTable;
    Check(byFolder(Pipelines::InOneChunk(), wholeTable) ==
              byFolder(Pipelines::InSmallChunks(), chunkedTable),
          "chunks give the pages of whole files");
    Check(SameRows(wholeTable, chunkedTable), "chunks give the rows of whole files");
    return 0;
}
