/*
 * Carries out --convert from the checks to the exit status: settings, plan, decisions and
 * vocabulary are settled first, then the planned runs go through RunBatch one after another. What
 * can refuse the command is asked before the first run, so a refusal comes before any file is
 * converted. The runs share one RunContext, which mostly refers to locals of Convert, and their
 * output passes the progress line when there is one. A failed run does not end the command: it
 * only turns the final status into a failure.
 */
#include "cli/Commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "cli/ClearingBuffer.h"
#include "cli/CommandLineArguments.h"
#include "cli/CommandStart.h"
#include "cli/ProgressLine.h"
#include "cli/RunPlan.h"
#include "cli/TerminalHost.h"
#include "cli/TerminalQuestion.h"
#include "cli/TerminalText.h"
#include "conversion/HyphenForms.h"
#include "decide/DecideSettings.h"
#include "decide/DecisionReportWriter.h"
#include "decide/PinnedDecisions.h"
#include "naming/ListedInputs.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/ProgramPaths.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "run/BatchRun.h"
#include "settings/SettingsStore.h"

namespace cli {

using translation::Format;
using translation::Tr;

namespace {

// Reads --decisions into `decide`, before any file is converted; the exit status when the run
// cannot start: a row that cannot be read is told with its line.
std::optional<int> ReadDecisions(const CommandLineArguments& arguments, DecideSettings& decide,
                                 std::ostream& err) {
    // Nothing to read is no fault: nullopt tells Convert to go on, and a value is the status to
    // return at once.
    if (!arguments.decisionsFile)
        return std::nullopt;
    const std::string& path = *arguments.decisionsFile;
    // A row that cannot be read counts as wrong usage, while a system error on the file is a plain
    // failure, hence the two different statuses.
    try {
        decide.decisions = std::make_shared<const PinnedDecisions>(PinnedDecisions::Load(path));
    } catch (const PinnedDecisions::Malformed& bad) {
        err << "morvane: " << TerminalText(path) << ":" << bad.Line() << ": "
            << Format(bad.Message(), bad.Arguments()) << '\n';
        return kUsageError;
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    }
    return std::nullopt;
}

// Each reviewed row whose hyphen is no longer there, then a line that counts them all.
void TellReviewed(const PinnedDecisions::Outcome& outcome, std::ostream& err) {
    for (const PinnedDecisions::Outcome::Changed& row : outcome.changed) {
        err << "morvane: "
            << Format("%1:%2: the text changed since the report; decided again",
                      {TerminalText(row.file), std::to_string(row.line)})
            << '\n';
    }
    // The part on other files is told only when there are such rows: 5 applied, 2 changed and 0
    // elsewhere give "reviewed decisions: 5 applied, 2 decided again".
    const std::string applied = std::to_string(outcome.applied);
    const std::string changed = std::to_string(outcome.changed.size());
    err << "morvane: "
        << (outcome.elsewhere > 0
                ? Format("reviewed decisions: %1 applied, %2 decided again, %3 for files not in "
                         "this run",
                         {applied, changed, std::to_string(outcome.elsewhere)})
                : Format("reviewed decisions: %1 applied, %2 decided again", {applied, changed}))
        << '\n';
}

// What every run of one command shares.
struct RunContext {
    // The references point at objects that Convert owns or was given, so a context must not
    // outlive that call.
    SettingsStore& store;
    const DosNamespace& dos;
    const DecideSettings& decide;
    // Held by value, since Convert fills it from value_or, whose result is a temporary.
    const std::string wordList;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    Input input;
    TerminalHost::Options host;
};

// The files and bytes that the runs of a plan list, for the progress line.
ProgressLine::Totals PlanTotals(const RunPlan& plan, const DosNamespace& dos) {
    ProgressLine::Totals totals;
    for (const std::string& path : plan.ListedFiles(dos)) {
        // A file that stat cannot reach still counts as a file but adds no bytes, so the byte
        // total can be lower than what is read later.
        struct stat info {};
        if (FileSystem::Current().Stat(path, info) == 0)
            totals.bytes += static_cast<std::uint64_t>(info.st_size);
        ++totals.files;
    }
    return totals;
}

// One run of the plan: its status lines, its report when handed back, and why it stopped.
// True when every file it listed was converted and all went out.
bool ConvertRun(const PlannedRun& run, const RunContext& context) {
    // An empty name ends this run as failed before anything is listed; Convert still goes on to
    // the next run.
    std::string dosFolder = DosFolder(run.hostFolder, context.dos, context.err);
    if (dosFolder.empty())
        return false;
    // A report on standard output keeps it for itself: the status lines go with the messages.
    const bool reportToOut = context.decide.reportPath == DecideSettings::kReportToCaller;
    // The question is built in either case, but the host gets a pointer to it only when the input
    // is a terminal. With null there is nobody to ask. It is declared before the host, so it
    // outlives the host that points at it.
    TerminalQuestion question(context.in, context.err, context.store);
    TerminalHost host(std::move(dosFolder), run.pattern, context.dos,
                      context.input == Input::Terminal ? &question : nullptr,
                      reportToOut ? context.err : context.out, context.err, context.host);
    const RunSummary summary =
        RunBatch(host, context.store, context.dos, context.wordList, context.decide);
    // A report that cannot be written does not end the function: the flush, the reviewed rows and
    // the stop message below still follow, and the failure is kept for the result.
    bool reported = true;
    if (summary.report) {
        try {
            summary.report->WriteTo(context.out);
        } catch (const std::system_error& error) {
            context.err << "morvane: " << TerminalText(error) << '\n';
            reported = false;
        }
    }
    // Flushed stands on the left so that the output is flushed even when the report has already
    // failed.
    const bool written = Flushed(context.out, context.err) && reported;
    if (summary.reviewed)
        TellReviewed(*summary.reviewed, context.err);
    if (summary.pagesApart)
        context.err << "morvane: "
                    << Tr("most files end in a split word: --across-files joins words split "
                          "across page files")
                    << '\n';
    // Told only when the run broke off. Files that were merely skipped in a run that reached its
    // end do not bring this line, though they still make the result false.
    if (summary.NotConverted() > 0 && (summary.stopped || summary.failed)) {
        context.err << "morvane: "
                    << Format(
                           "the run stopped: %1 of %2 listed files were not converted",
                           {std::to_string(summary.NotConverted()), std::to_string(summary.listed)})
                    << '\n';
    }
    // A run that lists nothing is no success: without the first test, 0 converted of 0 listed
    // would pass. With 10 listed and 9 converted the result is false even if the run neither
    // stopped nor failed.
    const bool allConverted = summary.listed > 0 && summary.converted == summary.listed &&
                              !summary.stopped && !summary.failed;
    return allConverted && written;
}

// The progress line on standard error, where it is a terminal or --progress asks for it; null
// otherwise.
std::unique_ptr<ProgressLine> StartProgress(const CommandLineArguments& arguments,
                                            const RunPlan& plan, const DosNamespace& dos,
                                            std::ostream& err, int errDescriptor,
                                            const ProgressClock& clock) {
    // A negative descriptor means that there is none to ask about, so isatty is not called and
    // only --progress can bring the line.
    const bool terminal = errDescriptor >= 0 && ::isatty(errDescriptor) != 0;
    if (!terminal && !arguments.progress)
        return nullptr;
    // The line writes to the error stream's own buffer, not to a ClearingBuffer, which would try
    // to clear the line while it is being drawn. An empty clock falls back to the steady clock; a
    // caller can pass its own to control the time. The totals are taken once, here, before the
    // first run.
    return std::make_unique<ProgressLine>(
        *err.rdbuf(), PlanTotals(plan, dos),
        clock ? clock : ProgressClock([] { return std::chrono::steady_clock::now(); }),
        [] { return TextReader::BytesReadByAll(); }, ProgressLine::Ticker::Own);
}

}  // namespace

// The order of the steps matters: the plan needs the drive map from the settings, and the tests
// for several runs need both the plan and the decisions. The decisions are completed by
// ReadDecisions and ReadVocabulary before the context takes them as const.
int Convert(const CommandLineArguments& arguments, const ProgramPaths& paths, std::istream& in,
            std::ostream& out, std::ostream& err, Input input, int errDescriptor,
            const ProgressClock& clock) {
    if (!CanUseFiles(arguments, paths, err))
        return kFailure;
    SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    const DosNamespace dos(DriveMap::FromEntries(store.ReadSection(keys::kDrives)));
    const RunPlan plan = RunPlan::Make(
        arguments.operands, arguments.recursive ? RunPlan::Recursion::On : RunPlan::Recursion::Off,
        dos, err);
    DecideSettings decide = Decisions(arguments, store);
    RefuseWithoutVocabularyMode(arguments, decide);
    // The forms themselves are dropped here; the call serves to refuse unknown names before the
    // first run.
    if (HyphenForms forms; !KnownHyphenForms(decide, store, err, forms))
        return kFailure;
    // With two folders the second run's report would have to share one destination with the first,
    // so more than one run with a report path is refused, whether the path comes from an option or
    // the settings.
    if (plan.Runs().size() > 1 && !decide.reportPath.empty())
        throw UsageError(
            Tr("a decision report covers one run: --report, --dry-run and [Decide] Report take "
               "one FOLDER or one FILE"));
    // The rows name files as one run lists them.
    if (plan.Runs().size() > 1 && arguments.decisionsFile)
        throw UsageError(
            Tr("reviewed decisions cover one run: --decisions takes one FOLDER or one FILE"));
    if (const std::optional<int> status = ReadDecisions(arguments, decide, err))
        return *status;
    if (!ReadVocabulary(decide, err))
        return kFailure;

    // Declared before the two buffers and the two streams, so it is destroyed after them: they
    // refer to it up to their own end.
    const std::unique_ptr<ProgressLine> progress =
        StartProgress(arguments, plan, dos, err, errDescriptor, clock);
    // With a progress line, every write of the runs goes past it.
    std::optional<ClearingBuffer> outBuffer;
    // Optional because a ClearingBuffer needs a progress line to refer to. Without one the streams
    // below use the callers' buffers directly.
    std::optional<ClearingBuffer> errBuffer;
    if (progress) {
        outBuffer.emplace(*out.rdbuf(), *progress);
        errBuffer.emplace(*err.rdbuf(), *progress);
    }
    std::ostream runOut(progress ? &*outBuffer : out.rdbuf());
    std::ostream runErr(progress ? &*errBuffer : err.rdbuf());
    // A message then flushes the status lines written before it, which keeps the two in order when
    // both go to one terminal.
    runErr.tie(&runOut);

    // Gathered over the whole plan, not for each run, so that a host also knows the inputs of the
    // runs beside its own.
    const ListedInputs otherInputs(plan.Inputs());
    const RunContext context{
        store,
        dos,
        decide,
        arguments.wordListFile.value_or(paths.WordListToRead()),
        in,
        runOut,
        runErr,
        input,
        {arguments.quiet ? TerminalHost::StatusLines::Dropped : TerminalHost::StatusLines::Shown,
         &otherInputs, progress.get(),
         decide.mode == DecideSettings::Mode::Vocabulary ? ProgressLine::Phase::Counting
                                                         : ProgressLine::Phase::Converting}};
    // An operand that the plan left out makes the command fail even if each remaining run
    // succeeds.
    bool allConverted = plan.LeftOut() == 0;
    // ConvertRun stands on the left of &&, so it is called even after a failure: if the first of
    // two runs fails, the second is still converted and the status is a failure.
    for (const PlannedRun& run : plan.Runs())
        allConverted = ConvertRun(run, context) && allConverted;
    return allConverted ? kSuccess : kFailure;
}

}  // namespace cli
