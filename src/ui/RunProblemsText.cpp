/*
 * Builds the message shown after a run with problems: a heading, a line for each of the first
 * eight, a line for the rest if there are more, and the total not converted.
 */
#include "ui/RunProblemsText.h"

#include "platform/DosNamespace.h"
#include "res/Strings.h"
#include "run/BatchRun.h"
#include "ui/ReasonText.h"
#include "ui/ShownPath.h"

namespace {

// "%d" in a text replaced by a count.
std::string WithCount(const std::string& text, int count) {
    std::string filled = text;
    filled.replace(filled.find("%d"), 2, std::to_string(count));
    return filled;
}

}  // namespace

std::string RunProblemsText(const RunSummary& summary, const DosNamespace& dos) {
    constexpr std::size_t kNamed = 8;
    std::string text = strings::kRunProblems;
    for (std::size_t i = 0; i < summary.problems.size() && i < kNamed; ++i) {
        const FileReport& problem = summary.problems[i];
        text += "\n" + ShownPath(dos, problem.problemPath) + ": " + ReasonText(problem.code);
        // The ending tells what became of the file after the reason; a converted file gets none.
        switch (problem.outcome) {
            case FileOutcome::Skipped:
                text += strings::kFileSkipped;
                break;
            case FileOutcome::Stopped:
                text += strings::kRunStoppedHere;
                break;
            case FileOutcome::Failed:
                text += strings::kNoPartialOutput;
                break;
            case FileOutcome::Converted:
                break;
        }
    }
    // Appended, not `"\n" + text`, which g++ 12 at -O3 warns of in vain (-Wrestrict).
    if (summary.problems.size() > kNamed) {
        text += '\n';
        text +=
            WithCount(strings::kMoreProblems, static_cast<int>(summary.problems.size() - kNamed));
    }
    text += '\n';
    // The total comes from the summary, not from the number of problems listed.
    text += WithCount(strings::kNotConverted, summary.NotConverted());
    return text;
}
