#include "cli/CommandLine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "cli/ClearingBuffer.h"
#include "cli/CommandLineArguments.h"
#include "cli/DescriptorBuffer.h"
#include "cli/ProgressLine.h"
#include "cli/RunPlan.h"
#include "cli/StreamFilter.h"
#include "cli/TerminalHost.h"
#include "cli/TerminalQuestion.h"
#include "cli/TerminalText.h"
#include "conversion/HyphenForms.h"
#include "decide/CountsFile.h"
#include "decide/DecideSettings.h"
#include "decide/DecisionReportWriter.h"
#include "decide/LearnedWords.h"
#include "decide/PinnedDecisions.h"
#include "decide/SpellDictionary.h"
#include "decide/Vocabulary.h"
#include "naming/ListedInputs.h"
#include "pipeline/Pipeline.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/ProgramPaths.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"
#include "res/Strings.h"
#include "run/BatchRun.h"
#include "run/RunInputs.h"
#include "settings/SettingsStore.h"

namespace fs = std::filesystem;

namespace cli {
namespace {

using translation::Format;
using translation::Tr;

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsageError = 2 };

// The synopsis stays as it is; the rest is told in the user's language.
void PrintHelp(std::ostream& out, const ProgramPaths& paths) {
    out << "Usage: morvane\n"
           "       morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST]\n"
           "                         [--across-files] [-r] [FOLDER [PATTERN]]\n"
           "       morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST] FILE...\n"
           "       morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST] -\n"
           "       morvane --convert --decide=vocabulary [--dictionary=NAME|PATH|none]\n"
           "                         [--report=FILE] [--dry-run] [--decisions=FILE]\n"
           "                         [FOLDER [PATTERN]]\n"
           "       morvane --convert --decide=vocabulary --vocabulary=FILE -\n"
           "       morvane --learn-words [--ini FILE] FOLDER [PATTERN]\n"
           "       morvane --count-words [--ini FILE] [--hyphens=LIST] [--most-forms=N]\n"
           "                             [FOLDER [PATTERN] | FILE... | -]\n"
           "       morvane --merge-counts [--most-forms=N] FILE...\n"
        << Format(
               "Removes the hyphenation that OCR leaves at line ends in plain-text files.\n"
               "\n"
               "Without arguments the window opens. With --convert every file of FOLDER\n"
               "(default: the working folder) whose name matches PATTERN (default: *.*,\n"
               "letter case ignored) is converted into a new file, named as the window names\n"
               "it: the base name with the default extension, numbered .000 to .999 when that\n"
               "name is taken, unless the settings say to overwrite or to ask. No file that the\n"
               "run converts is ever overwritten. Each FILE is converted alone, as a run of\n"
               "its own. With --recursive every folder under FOLDER is converted too, each\n"
               "as a run of its own. With -, standard input is converted to standard output.\n"
               "\n"
               "Options:\n"
               "  --convert      convert without a window\n"
               "  --ini FILE     settings file (default: %1)\n"
               "  --words FILE   exception word list (default: %2,\n"
               "                 while it does not exist %3)\n"
               "  --hyphens=LIST the forms that end a line as a hyphen, comma-separated: ascii\n"
               "                 (the default), soft, u2010, u2011, not, equals, oblique (as\n"
               "                 UTF-8), latin1-soft, latin1-not (single Latin-1 bytes)\n"
               "  --across-files join a hyphen on a file's last line with the next file's\n"
               "                 first word, the files taken as pages in the run's order\n"
               "  --decide=vocabulary\n"
               "                 decide each line-end hyphen by the words of the file and of\n"
               "                 the folder, then a spelling dictionary, then spelling rules\n"
               "  --dictionary=NAME|PATH|none\n"
               "                 hunspell dictionary: a name such as en_US, a .dic file, or\n"
               "                 none (default: en_US where installed)\n"
               "  --report=FILE  write a tab-separated table of every line-end hyphen and its\n"
               "                 decision, the unsure ones first (- for standard output)\n"
               "  --dry-run      write the report and no output file (the report goes to\n"
               "                 standard output unless --report or the settings name one)\n"
               "  --decisions=FILE\n"
               "                 pin the decisions of a reviewed report (its decision column\n"
               "                 changed to join, keep or leave) wherever its row still matches\n"
               "                 the file's line and words; every other hyphen is decided as\n"
               "                 before\n"
               "  --vocabulary=FILE\n"
               "                 weigh the word counts of FILE (made by --count-words) after\n"
               "                 the file's and the folder's own words; with it, - is decided\n"
               "  --learn-words  print the word-list entries (such as non-) that the folder's\n"
               "                 own words always keep hyphenated, one a line\n"
               "  --count-words  write the word counts that --decide=vocabulary weighs, as a\n"
               "                 sorted tab-separated text, to standard output\n"
               "  --merge-counts add the counts files FILE... into one, to standard output\n"
               "  --most-forms=N keep at most N forms in the counts, the least frequent\n"
               "                 dropped first (default: %4)\n"
               "  -r, --recursive\n"
               "                 convert every folder under FOLDER too, in sorted order;\n"
               "                 hidden folders and links to folders are left out\n"
               "  --quiet        no status line for each converted file\n"
               "  --progress     the progress line on standard error also when that is no\n"
               "                 terminal\n"
               "  --             end the options: a FILE that starts with - follows\n"
               "  -h, --help     show this help and exit\n"
               "      --version  show the version, the build's features and the licence, and\n"
               "                 exit\n"
               "\n"
               "Each file converted is shown on standard output as [ NAME ]==>[ OUTPUT ];\n"
               "messages go to standard error. Without a terminal on standard input, a taken\n"
               "name that the settings say to ask about is numbered instead. On a terminal, a\n"
               "run that takes more than a second shows its progress on standard error.\n"
               "\n"
               "Exit status:\n"
               "  0  every listed file was converted\n"
               "  1  no file matched, a file was skipped, the run stopped or failed, or\n"
               "     standard output could not be written\n"
               "  2  the command line was not understood\n",
               {paths.SettingsFile(), paths.WordListFile(), paths.DefaultWordListFile(),
                std::to_string(CountsFile::kMostForms)});
}

// The version, what this build can do, and the licence.
void PrintVersion(std::ostream& out, Window window) {
    out << "morvane " << MORVANE_VERSION << '\n'
        << "Features: " << (window == Window::Built ? "window" : "no window") << ", "
        << (SpellDictionary::HunspellBuilt() ? "hunspell" : "no hunspell") << '\n'
        << "License: MIT\n";
}

// Standard output fails on a full disk, or when it was closed; what it got is then incomplete.
// A stream on a DescriptorBuffer knows the system's reason.
bool Flushed(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out)
        return true;
    const std::streambuf* target = out.rdbuf();
    if (const auto* clearing = dynamic_cast<const ClearingBuffer*>(target))
        target = &clearing->Target();
    const auto* buffer = dynamic_cast<const DescriptorBuffer*>(target);
    const int error = buffer != nullptr ? buffer->Error() : 0;
    err << "morvane: "
        << Format("writing standard output: %1",
                  {error != 0 ? std::strerror(error) : Tr("write error")})
        << '\n';
    return false;
}

// The settings file and the word list, named on the command line or in the settings folder.
// One that is there but cannot be read (a folder, a pipe, a device, a file too large) ends the
// run before it starts. A missing named one is a warning and the run goes on without it; a
// missing default one is the usual case and says nothing.
bool CanUse(const std::optional<std::string>& named, const std::string& fallback,
            const char* withoutIt, std::ostream& err) {
    const std::string& hostPath = named.value_or(fallback);
    const std::error_code error = CheckWholeFile(hostPath);
    const bool missing =
        error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    if (!error || (missing && !named))
        return true;
    err << "morvane: " << TerminalText(hostPath) << ": " << error.message();
    if (missing) {
        err << " (" << withoutIt << ")\n";
        return true;
    }
    err << '\n';
    return false;
}

bool CanUseSettings(const CommandLineArguments& arguments, const ProgramPaths& paths,
                    std::ostream& err) {
    return CanUse(arguments.settingsFile, paths.SettingsFile(),
                  Tr("running on the default settings"), err);
}

bool CanUseFiles(const CommandLineArguments& arguments, const ProgramPaths& paths,
                 std::ostream& err) {
    return CanUseSettings(arguments, paths, err) &&
           CanUse(arguments.wordListFile, paths.WordListToRead(),
                  Tr("running without exception words"), err);
}

// A host folder as the DOS folder of the run, ending in a backslash; empty (with a message)
// when no drive holds it.
std::string DosFolder(const std::string& hostFolder, const DosNamespace& dos, std::ostream& err) {
    std::string dosFolder = dos.ToDos(hostFolder);
    if (dosFolder.empty()) {
        err << "morvane: "
            << Format("'%1' is on no drive of the settings' Drives", {TerminalText(hostFolder)})
            << '\n';
        return {};
    }
    if (dosFolder.back() != '\\')
        dosFolder += '\\';
    return dosFolder;
}

// The settings' [Decide] section with the command line's options over it.
DecideSettings Decisions(const CommandLineArguments& arguments, const SettingsStore& store) {
    DecideSettings decide = DecideSettings::Read(store);
    if (arguments.hyphens)
        decide.hyphens = *arguments.hyphens;
    decide.acrossFiles = decide.acrossFiles || arguments.acrossFiles;
    if (arguments.decideByVocabulary)
        decide.mode = DecideSettings::Mode::Vocabulary;
    if (arguments.dictionary)
        decide.dictionary = *arguments.dictionary;
    if (arguments.reportFile)
        decide.reportPath = *arguments.reportFile;
    if (arguments.vocabularyFile)
        decide.vocabularyPath = *arguments.vocabularyFile;
    decide.dryRun = arguments.dryRun;
    if (decide.dryRun && decide.reportPath.empty())
        decide.reportPath = std::string(DecideSettings::kReportToCaller);
    return decide;
}

// A dictionary and a counts file serve the vocabulary mode only: anywhere else they would go
// unread.
void RefuseWithoutVocabularyMode(const CommandLineArguments& arguments,
                                 const DecideSettings& decide) {
    if (decide.mode == DecideSettings::Mode::Vocabulary)
        return;
    if (arguments.dictionary)
        throw UsageError(
            Tr("option '--dictionary' is used only with --decide=vocabulary (or the settings'"
               " [Decide] Mode=vocabulary)"));
    if (arguments.vocabularyFile)
        throw UsageError(
            Tr("option '--vocabulary' is used only with --decide=vocabulary (or the settings'"
               " [Decide] Mode=vocabulary)"));
}

// Reads --decisions into `decide`, before any file is converted; the exit status when the run
// cannot start: a row that cannot be read is told with its line.
std::optional<int> ReadDecisions(const CommandLineArguments& arguments, DecideSettings& decide,
                                 std::ostream& err) {
    if (!arguments.decisionsFile)
        return std::nullopt;
    const std::string& path = *arguments.decisionsFile;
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

void TellCountsFault(const CountsFileError& error, std::ostream& err) {
    err << "morvane: " << TerminalText(error.Path()) << ": " << error.Detail() << '\n';
}

// Reads the counts file of the vocabulary mode into `decide`, once for all the runs of the
// command; false (told) when it cannot be used.
bool ReadVocabulary(DecideSettings& decide, std::ostream& err) {
    if (decide.mode != DecideSettings::Mode::Vocabulary || decide.vocabularyPath.empty())
        return true;
    try {
        decide.vocabulary = CountsFile::Vocabulary(decide.vocabularyPath, decide.hyphens);
        return true;
    } catch (const CountsFileError& error) {
        TellCountsFault(error, err);
        return false;
    }
}

// Each reviewed row whose hyphen is no longer there, then a line that counts them all.
void TellReviewed(const PinnedDecisions::Outcome& outcome, std::ostream& err) {
    for (const PinnedDecisions::Outcome::Changed& row : outcome.changed) {
        err << "morvane: "
            << Format("%1:%2: the text changed since the report; decided again",
                      {TerminalText(row.file), std::to_string(row.line)})
            << '\n';
    }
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

// The hyphen forms of the settings (the command line's are checked as they are parsed); false,
// naming the file, the key and the form, when one is unknown.
bool KnownHyphenForms(const DecideSettings& decide, const SettingsStore& store, std::ostream& err,
                      HyphenForms& forms) {
    try {
        forms = HyphenForms::FromNames(decide.hyphens);
        return true;
    } catch (const std::invalid_argument& unknown) {
        err << "morvane: " << TerminalText(store.Path()) << ": "
            << Format("[Decide] Hyphens: unknown hyphen form '%1' (known: %2)",
                      {unknown.what(), HyphenForms::KnownNames()})
            << '\n';
        return false;
    }
}

// What every run of one command shares.
struct RunContext {
    SettingsStore& store;
    const DosNamespace& dos;
    const DecideSettings& decide;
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
    std::string dosFolder = DosFolder(run.hostFolder, context.dos, context.err);
    if (dosFolder.empty())
        return false;
    // A report on standard output keeps it for itself: the status lines go with the messages.
    const bool reportToOut = context.decide.reportPath == DecideSettings::kReportToCaller;
    TerminalQuestion question(context.in, context.err, context.store);
    TerminalHost host(std::move(dosFolder), run.pattern, context.dos,
                      context.input == Input::Terminal ? &question : nullptr,
                      reportToOut ? context.err : context.out, context.err, context.host);
    const RunSummary summary =
        RunBatch(host, context.store, context.dos, context.wordList, context.decide);
    bool reported = true;
    if (summary.report) {
        try {
            summary.report->WriteTo(context.out);
        } catch (const std::system_error& error) {
            context.err << "morvane: " << TerminalText(error) << '\n';
            reported = false;
        }
    }
    const bool written = Flushed(context.out, context.err) && reported;
    if (summary.reviewed)
        TellReviewed(*summary.reviewed, context.err);
    if (summary.pagesApart)
        context.err << "morvane: "
                    << Tr("most files end in a split word: --across-files joins words split "
                          "across page files")
                    << '\n';
    if (summary.NotConverted() > 0 && (summary.stopped || summary.failed)) {
        context.err << "morvane: "
                    << Format(
                           "the run stopped: %1 of %2 listed files were not converted",
                           {std::to_string(summary.NotConverted()), std::to_string(summary.listed)})
                    << '\n';
    }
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
    const bool terminal = errDescriptor >= 0 && ::isatty(errDescriptor) != 0;
    if (!terminal && !arguments.progress)
        return nullptr;
    return std::make_unique<ProgressLine>(
        *err.rdbuf(), PlanTotals(plan, dos),
        clock ? clock : ProgressClock([] { return std::chrono::steady_clock::now(); }),
        [] { return TextReader::BytesReadByAll(); }, ProgressLine::Ticker::Own);
}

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
    if (HyphenForms forms; !KnownHyphenForms(decide, store, err, forms))
        return kFailure;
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

    const std::unique_ptr<ProgressLine> progress =
        StartProgress(arguments, plan, dos, err, errDescriptor, clock);
    // With a progress line, every write of the runs goes past it.
    std::optional<ClearingBuffer> outBuffer;
    std::optional<ClearingBuffer> errBuffer;
    if (progress) {
        outBuffer.emplace(*out.rdbuf(), *progress);
        errBuffer.emplace(*err.rdbuf(), *progress);
    }
    std::ostream runOut(progress ? &*outBuffer : out.rdbuf());
    std::ostream runErr(progress ? &*errBuffer : err.rdbuf());
    runErr.tie(&runOut);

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
    bool allConverted = plan.LeftOut() == 0;
    for (const PlannedRun& run : plan.Runs())
        allConverted = ConvertRun(run, context) && allConverted;
    return allConverted ? kSuccess : kFailure;
}

int LearnWords(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& out,
               std::ostream& err) {
    if (!CanUseSettings(arguments, paths, err))
        return kFailure;
    const SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    const DosNamespace dos(DriveMap::FromEntries(store.ReadSection("Drives")));
    const RunPlan plan = RunPlan::Make(arguments.operands, RunPlan::Recursion::Off, dos, err);
    if (plan.LeftOut() > 0)
        return kFailure;
    if (plan.Runs().size() != 1)
        throw UsageError(Tr("--learn-words takes one FOLDER, with its PATTERN, or one FILE"));
    const PlannedRun& run = plan.Runs().front();
    const std::string dosFolder = DosFolder(run.hostFolder, dos, err);
    if (dosFolder.empty())
        return kFailure;
    const std::optional<std::vector<std::string>> hostPaths =
        ListRunInputs(dos, dosFolder + run.pattern);
    if (!hostPaths) {
        err << "morvane: '" << TerminalText(run.hostFolder) << "': " << std::strerror(errno)
            << '\n';
        return kFailure;
    }
    if (hostPaths->empty()) {
        err << "morvane: " << Tr("no file matches") << '\n';
        return kFailure;
    }
    try {
        for (const LearnedWord& learned : LearnedWords(*hostPaths))
            out << learned.word << '\n';
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    }
    return Flushed(out, err) ? kSuccess : kFailure;
}

// Writes the counts, kept to the forms the command line allows.
int WriteCounts(CountsFile& counts, const CommandLineArguments& arguments, std::ostream& out,
                std::ostream& err, bool allRead) {
    counts.KeepMostFrequent(arguments.mostForms.value_or(CountsFile::kMostForms));
    counts.Write(out);
    return Flushed(out, err) && allRead ? kSuccess : kFailure;
}

int CountWords(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& out,
               std::ostream& err, int inDescriptor) {
    if (!CanUseSettings(arguments, paths, err))
        return kFailure;
    const SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    const DecideSettings decide = Decisions(arguments, store);
    HyphenForms forms;
    if (!KnownHyphenForms(decide, store, err, forms))
        return kFailure;
    Vocabulary vocabulary(forms);
    Pipeline pipeline(Pipeline::Shape::ForMachine());
    bool allRead = true;
    try {
        if (arguments.operands.size() == 1 && arguments.operands[0] == "-") {
            TextReader input;
            input.Adopt(inDescriptor, "standard input");
            vocabulary.Read(pipeline, input, "-");
        } else {
            const DosNamespace dos(DriveMap::FromEntries(store.ReadSection(keys::kDrives)));
            const RunPlan plan =
                RunPlan::Make(arguments.operands, RunPlan::Recursion::Off, dos, err);
            const std::vector<std::string> files = plan.ListedFiles(dos);
            allRead = plan.LeftOut() == 0;
            if (files.empty() && allRead) {
                err << "morvane: " << Tr("no file matches") << '\n';
                return kFailure;
            }
            for (const std::string& file : files) {
                TextReader input;
                if (!input.Open(file)) {
                    err << "morvane: " << TerminalText(file) << ": " << std::strerror(errno)
                        << Tr(" (skipped)") << '\n';
                    allRead = false;
                    continue;
                }
                vocabulary.Read(pipeline, input, file);
            }
        }
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    }
    vocabulary.Finish();
    CountsFile counts =
        CountsFile::Of(vocabulary.Folder(), CountsFile::HyphenNames(decide.hyphens));
    return WriteCounts(counts, arguments, out, err, allRead);
}

int MergeCounts(const CommandLineArguments& arguments, std::ostream& out, std::ostream& err) {
    CountsFile sum;
    try {
        sum = CountsFile::Sum(arguments.operands);
    } catch (const CountsFileError& error) {
        TellCountsFault(error, err);
        return kFailure;
    }
    return WriteCounts(sum, arguments, out, err, true);
}

int Filter(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& err,
           Descriptors descriptors) {
    if (!CanUseFiles(arguments, paths, err))
        return kFailure;
    const SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    DecideSettings decide = Decisions(arguments, store);
    RefuseWithoutVocabularyMode(arguments, decide);
    // The settings' vocabulary mode without a counts file, or their report, would be passed
    // over: the stream is refused rather than given other bytes than its file.
    const bool byCorpus =
        decide.mode == DecideSettings::Mode::Vocabulary && !decide.vocabularyPath.empty();
    if ((decide.mode == DecideSettings::Mode::Vocabulary && !byCorpus) ||
        !decide.reportPath.empty()) {
        err << "morvane: " << TerminalText(store.Path()) << ": "
            << Format(
                   "[Decide] %1 does not apply to '-', which converts as the line filter does"
                   " (give FOLDER or FILE, or settings without it with --ini)",
                   {decide.mode == DecideSettings::Mode::Vocabulary ? "Mode=vocabulary" : "Report"})
            << '\n';
        return kFailure;
    }
    HyphenForms forms;
    if (!KnownHyphenForms(decide, store, err, forms) || !ReadVocabulary(decide, err))
        return kFailure;
    try {
        FilterStream(descriptors.in, descriptors.out, store,
                     arguments.wordListFile.value_or(paths.WordListToRead()), decide, forms);
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    } catch (const std::runtime_error& error) {
        // As a run tells it: the dictionary named, then the reason.
        err << "morvane: " << Tr("the spelling dictionary cannot be used") << ": "
            << TerminalText(decide.dictionary) << '\n'
            << "morvane: " << TerminalText(decide.dictionary) << ": " << error.what() << '\n';
        return kFailure;
    }
    return kSuccess;
}

}  // namespace

bool WantsCommandLine(const std::vector<std::string>& args) {
    return !args.empty();
}

int Main(const std::vector<std::string>& args, const ProgramPaths& paths, std::istream& in,
         std::ostream& out, std::ostream& err, Input input, Descriptors descriptors, Window window,
         const ProgressClock& clock) {
    try {
        const CommandLineArguments arguments = CommandLineArguments::Parse(args);
        switch (arguments.action) {
            case CommandLineArguments::Action::Help:
                PrintHelp(out, paths);
                return Flushed(out, err) ? kSuccess : kFailure;
            case CommandLineArguments::Action::Version:
                PrintVersion(out, window);
                return Flushed(out, err) ? kSuccess : kFailure;
            case CommandLineArguments::Action::Filter:
                return Filter(arguments, paths, err, descriptors);
            case CommandLineArguments::Action::LearnWords:
                return LearnWords(arguments, paths, out, err);
            case CommandLineArguments::Action::CountWords:
                return CountWords(arguments, paths, out, err, descriptors.in);
            case CommandLineArguments::Action::MergeCounts:
                return MergeCounts(arguments, out, err);
            case CommandLineArguments::Action::Convert:
                break;
        }
        return Convert(arguments, paths, in, out, err, input, descriptors.err, clock);
    } catch (const UsageError& error) {
        // Operands that do not go together are found once they are looked at, before any run.
        err << "morvane: " << error.what() << '\n'
            << Tr("Try 'morvane --help' for more information.") << '\n';
        return kUsageError;
    }
}

}  // namespace cli
