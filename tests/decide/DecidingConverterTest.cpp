#include "decide/DecidingConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "conversion/LineFilterCases.h"
#include "decide/DecisionReportWriter.h"
#include "decide/HyphenDecider.h"
#include "decide/PinnedDecisions.h"
#include "decide/WordCounts.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

// CR LF as LF, as the case tables write line ends.
std::string InMemory(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n')
            text += bytes[i];
    return text;
}

// Converts the case's files, one after the other, as a run of the mode off with a report does:
// every byte must be the line filter's.
std::string ConvertAsTheFilter(const FilterCase& c, DecisionRows& table) {
    ExceptionWordSet words;
    for (const std::string& word : c.words)
        words.Add(word);
    const HyphenDecider decider(words);
    Pipeline pipeline;
    DecidingConverter converter(c.options, decider, &table);
    NoPump pump;
    TempDir temp;
    std::vector<std::string> files(1);
    for (const std::string& line : c.lines) {
        if (line == kNextFile)
            files.emplace_back();
        else
            files.back() += line;
    }
    std::string output;
    for (const std::string& bytes : files) {
        TextReader input;
        TextWriter writer;
        EXPECT_TRUE(input.Open(temp.Write("in.txt", bytes)));
        EXPECT_TRUE(writer.Open(temp / "out.txt"));
        converter.ConvertFile(pipeline, input, &writer, "in.txt", WordCounts(), pump);
        writer.Close();
        output += InMemory(ReadBytes(temp / "out.txt"));
    }
    return output;
}

// Lines as a read delivers them, written one after the other, read back as the same reads,
// save where a piece of a longer line stands before another line.
bool ReadsBackTheSame(const FilterCase& c) {
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const std::string& line = c.lines[i];
        if (line == kNextFile)
            continue;
        const bool last = i + 1 == c.lines.size() || c.lines[i + 1] == kNextFile;
        if (!line.empty() && line.back() != '\n' && !last)
            return false;
    }
    return true;
}

std::vector<FilterCase> FileCases() {
    std::vector<FilterCase> cases;
    for (const FilterCase& c : kFilterCases)
        if (ReadsBackTheSame(c))
            cases.push_back(c);
    return cases;
}

class FilterDecisionsCase : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterDecisionsCase, GiveTheLineFiltersBytes) {
    const FilterCase& c = GetParam();
    DecisionReportWriter report("");
    EXPECT_EQ(ConvertAsTheFilter(c, report), c.expected);
}

INSTANTIATE_TEST_SUITE_P(LineFilterCases, FilterDecisionsCase, testing::ValuesIn(FileCases()),
                         CaseName());

struct Converted {
    std::string output;
    std::string report;
};

// Where two texts first differ, line by line: empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            const auto lineOf = [&](const std::string& text) {
                return text.substr(start,
                                   std::min<std::size_t>(text.find('\n', start) - start, 80));
            };
            return "line " + std::to_string(line) + ": '" + lineOf(a) + "' against '" + lineOf(b) +
                   "'";
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return {};
}

// By vocabulary, in chunks of about `chunkSize` bytes, on a few workers, with the reviewed
// decisions of `pinned`.
Converted ConvertInChunks(const std::string& bytes, std::size_t chunkSize,
                          const PinnedDecisions* pinned = nullptr) {
    const ExceptionWordSet words;
    WordCounts folder;
    folder.Add("well-known");
    const HyphenDecider decider(words, folder, nullptr);
    DecisionReportWriter report("");
    Pipeline pipeline({chunkSize, 3, Pipeline::Writing::OwnThread});
    DecidingConverter converter(DeleteAll(), decider, &report);
    NoPump pump;
    TempDir temp;
    TextReader input;
    TextWriter writer;
    EXPECT_TRUE(input.Open(temp.Write("in.txt", bytes)));
    EXPECT_TRUE(writer.Open(temp / "out.txt"));
    FilePins pins;
    if (pinned != nullptr)
        pins.file = pinned->For("in.txt");
    converter.ConvertFile(pipeline, input, &writer, "in.txt", WordCounts(), pump, nullptr, pins);
    writer.Close();
    return {ReadBytes(temp / "out.txt"), report.Text()};
}

// A long line whose first read ends in a hyphen, where a chunk may end.
const std::string kLongLine = std::string(LineFilter::kReadSize - 2, 'y') + "-and on\r\n";

// Every kind of line and hyphen, so that some chunk boundary falls before and after each.
std::string Mixed(int repeats) {
    const std::string lines[] = {
        "a well-\r\n",     "known fact and a hy-\r\n",
        "    phen-\r\n",   "ated word\r\n",
        "the end-\r\n",    "\r\n",
        "x -\r\n",         "y dash--\r\n",
        "next\r\n",        "\x83\x41-\r\n",
        "one-\r\n",        "two-\r\n",
        "three four\r\n",  std::string(6000, 'x') + "-\r\n",
        "yz w\r\n",        "lone cr\rhere-\r\n",
        "\tindented\r\n",  kLongLine,
        "page be-\r\n",    "\r\n",
        "\fgins here\r\n", "a Con-\r\n",
        "\ftrariwise\r\n",
    };
    std::string text;
    for (int i = 0; i < repeats; ++i)
        for (const std::string& line : lines)
            text += line;
    return text + "last-";
}

TEST(DecidingConverter, ChunksGiveWhatTheWholeFileGives) {
    const std::string text = Mixed(40);
    const Converted whole = ConvertInChunks(text, 1 << 24);
    EXPECT_NE(whole.output.find("a well-known\r\nfact"), std::string::npos);
    EXPECT_NE(whole.output.find("phenated\r\nword"), std::string::npos);
    EXPECT_NE(whole.output.find("page begins\r\n\r\n\fhere\r\na Contrariwise\r\n\f"),
              std::string::npos);
    // Chunks cut right after each kind of line, and at a few other places.
    std::vector<std::size_t> chunkSizes = {1, 64, 5120, 20480, 23000, 27000, 31000};
    for (const char* end :
         {"hy-\r\n", "phen-\r\n", "one-\r\n", "two-\r\n", "end-\r\n", "xx-\r\n", "here-\r\n",
          "well-\r\n", "\x83\x41-\r\n", "be-\r\n", "be-\r\n\r\n", "Con-\r\n"})
        chunkSizes.push_back(text.find(end, 20480) + std::strlen(end));
    for (const std::size_t chunkSize : chunkSizes) {
        SCOPED_TRACE(chunkSize);
        const Converted chunked = ConvertInChunks(text, chunkSize);
        EXPECT_EQ(FirstDifference(chunked.output, whole.output), "");
        EXPECT_EQ(FirstDifference(chunked.report, whole.report), "");
    }
}

// The report with each decision turned the other way: join and keep swap, leave joins.
std::string TurnedOver(const std::string& report) {
    std::string turned;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = report.substr(start, end - start + 1);
        const std::size_t decision = line.find('\t', line.find('\t') + 1) + 1;
        const std::size_t length = line.find('\t', decision) - decision;
        const std::string was = line.substr(decision, length);
        if (start > 0 && was != "dash")
            line.replace(decision, length, was == "join" ? "keep" : "join");
        turned += line;
    }
    return turned;
}

TEST(DecidingConverter, ReviewedDecisionsArePinnedInEveryChunk) {
    const std::string text = Mixed(40);
    const Converted decided = ConvertInChunks(text, 1 << 24);
    TempDir temp;
    const PinnedDecisions pinned =
        PinnedDecisions::Load(temp.Write("reviewed.tsv", TurnedOver(decided.report)));
    const Converted whole = ConvertInChunks(text, 1 << 24, &pinned);
    EXPECT_NE(FirstDifference(whole.output, decided.output), "");
    // Each row decided as reviewed, save a dash and the soft hyphen that is never kept.
    EXPECT_EQ(whole.report.find("\tjoin\tdefault\t"), std::string::npos);
    EXPECT_NE(whole.report.find("in.txt\t2\tkeep\treviewed\tyes\thy-\tphen-\thy-phen-"),
              std::string::npos);
    const std::string lastLine = std::to_string(std::count(text.begin(), text.end(), '\n') + 1);
    EXPECT_NE(whole.report.find("in.txt\t" + lastLine + "\tjoin\treviewed\tyes\tlast-"),
              std::string::npos);
    // Chunks too small for the long line end after its first read, which the next one
    // starts with.
    const std::size_t smallerThanTheLine = LineFilter::kReadSize + 1;
    for (const std::size_t chunkSize :
         {std::size_t{20480}, std::size_t{23000}, std::size_t{27001}, smallerThanTheLine}) {
        SCOPED_TRACE(chunkSize);
        const PinnedDecisions again =
            PinnedDecisions::Load(temp.Write("reviewed.tsv", TurnedOver(decided.report)));
        const Converted chunked = ConvertInChunks(text, chunkSize, &again);

        EXPECT_EQ(FirstDifference(chunked.output, whole.output), "");
        EXPECT_EQ(FirstDifference(chunked.report, whole.report), "");
        const PinnedDecisions::Outcome outcome = again.Tally({"in.txt"});
        EXPECT_EQ(outcome.changed.size(), 0u);
        EXPECT_EQ(outcome.applied, again.RowCount());
    }
}

TEST(DecidingConverter, ReportsWhatTheFilterDoes) {
    const FilterCase c{
        "report",
        {"a socio-\n", "economic study of hy-\n", "  phens\n", "a dash--\n", "x -\n", "y\n"},
        KeepBlanks(),
        {"socio-"},
        ""};
    DecisionReportWriter report("");
    ConvertAsTheFilter(c, report);
    EXPECT_EQ(report.Text(),
              "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n"
              "in.txt\t2\tjoin\tfilter\tno\thy-\tphens\thy\n"
              "in.txt\t5\tjoin\tfilter\tno\t-\ty\ty\n"
              "in.txt\t1\tkeep\tlist\tyes\tsocio-\teconomic\tsocio-economic\n"
              "in.txt\t4\tdash\tdash\tyes\tdash--\tx\tdash--\n");
}

TEST(DecisionReportWriter, EscapesTabsLineEndsAndBackslashes) {
    EXPECT_EQ(DecisionReportWriter::Escaped("a\tb\nc\rd\\e"), "a\\tb\\nc\\rd\\\\e");
    DecisionReportWriter report("");
    report.Add({"my\tfile", 3, {HyphenDecision::Action::Keep, "list", true}, "x-", "y\\", "x-y\\"});
    EXPECT_EQ(report.Text(), std::string(DecisionReportWriter::kHeader) +
                                 "\nmy\\tfile\t3\tkeep\tlist\tyes\tx-\ty\\\\\tx-y\\\\\n");
}

}  // namespace
