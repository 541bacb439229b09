#include "run/BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "conversion/ExceptionWordSet.h"
#include "conversion/HyphenForms.h"
#include "decide/CountsFile.h"
#include "decide/DecideSettings.h"
#include "decide/DecidingRun.h"
#include "decide/DecisionReportPath.h"
#include "decide/DecisionReportWriter.h"
#include "naming/ListedInputs.h"
#include "naming/OutputNameResolver.h"
#include "pipeline/FollowingInputs.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/FileRefusal.h"
#include "platform/IoError.h"
#include "platform/StagedFile.h"
#include "platform/TemporaryFiles.h"
#include "platform/TextFile.h"
#include "res/Strings.h"
#include "run/ReportTarget.h"
#include "run/RunConversion.h"
#include "run/RunHost.h"
#include "run/RunReason.h"
#include "settings/SettingsStore.h"

namespace {

// A name taken between its resolution and the rename is resolved again, a few times at most.
constexpr int kPlaceAttempts = 10;

// The reason for an error met while opening an input or making an output. Opening refuses
// anything but a regular file with EINVAL.
std::error_code Reason(int error) {
    if (error == EINVAL)
        return FileRefusal::NotRegularFile;
    return {error, std::generic_category()};
}

// A read or write error: about the file that failed, when the error names it.
std::string FailedPath(const std::system_error& error, const std::string& otherwise) {
    const auto* file = dynamic_cast<const FileError*>(&error);
    return file != nullptr ? file->Path() : otherwise;
}

// The error's words, with the file it names shown as the host shows paths.
std::string ErrorWords(const std::system_error& error, const RunHost& host) {
    return ErrorText(error, [&](const std::string& hostPath) { return host.PathWords(hostPath); });
}

std::string FolderOf(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string NameOf(const std::string& hostPath) {
    return hostPath.substr(hostPath.rfind('/') + 1);
}

// What one run needs for each of its files.
struct RunContext {
    RunHost& host;
    const SettingsStore& store;
    const DosNamespace& dos;
    const ListedInputs& inputs;
    RunConversion* conversion;  // null when the run cannot start: then it has no files
    const std::vector<std::string>& files;
    bool dryRun;
};

// The run's files after the one converted, opened as the run opens its inputs.
class RunFollowingInputs final : public FollowingInputs {
public:
    RunFollowingInputs(const RunContext& run, std::size_t current) : run_(run), current_(current) {}

    bool Open(std::size_t index, TextReader& input) override {
        const std::string hostPath = HostPath(index);
        return !hostPath.empty() && input.Open(hostPath);
    }

    std::string HostPath(std::size_t index) const override {
        const std::size_t file = current_ + 1 + index;
        if (file >= run_.files.size())
            return {};
        return run_.dos.ToHost(run_.host.Folder() + run_.files[file]);
    }

private:
    const RunContext& run_;
    const std::size_t current_;
};

class FileRun {
public:
    // `hold` is taken as the output is put in place, and let go by the caller once the file
    // has been told.
    FileRun(const RunContext& run, std::size_t index,
            std::optional<temporary_files::StopHold>& hold)
        : run_(run), index_(index), entry_(run.files[index]), hold_(hold) {
        report_.name = AnsiUpper(entry_);
    }

    // Name, status, then the conversion. A read or write error ends as Failed, with the
    // temporary output removed.
    FileReport Convert() {
        if (run_.dryRun)
            return DryRun();
        Resolve();
        TextReader input;
        if (!OpenInput(input))
            return report_;
        if (report_.outputPath.empty())
            return Problem(FileOutcome::Stopped, report_.name, RunReason::NoFreeName);
        if (report_.outputHostPath.empty())
            return Problem(FileOutcome::Stopped, report_.outputPath, RunReason::NoDrive);

        StagedFile output;
        const std::string folder = FolderOf(report_.outputHostPath);
        if (!output.Create(folder, NameOf(report_.outputHostPath), input.Info().st_mode & 0777,
                           report_.outputHostPath))
            return Problem(FileOutcome::Stopped, folder, Reason(errno));
        try {
            RunFollowingInputs following(run_, index_);
            run_.conversion->ConvertFile(input, &output.Writer(), entry_, report_.inputPath,
                                         run_.host, following);
            input.Close();
            output.Finish();
        } catch (const std::system_error& error) {
            return Problem(FileOutcome::Failed, FailedPath(error, report_.outputHostPath),
                           error.code(), ErrorWords(error, run_.host));
        }
        return Place(output);
    }

private:
    // The listed spelling finds its own file, also when the folder holds another name that
    // differs only in case; in a folder changed meanwhile it is looked up ignoring case. False,
    // with the file skipped in the report, when it cannot be opened.
    bool OpenInput(TextReader& input) {
        report_.inputPath = run_.dos.ToHost(run_.host.Folder() + entry_);
        if (report_.inputPath.empty()) {
            Problem(FileOutcome::Skipped, run_.host.Folder() + entry_, RunReason::NoSuchFile);
            return false;
        }
        if (!input.Open(report_.inputPath)) {
            Problem(FileOutcome::Skipped, report_.inputPath, Reason(errno));
            return false;
        }
        return true;
    }

    // Decides and reports, names no output and makes none.
    FileReport DryRun() {
        TextReader input;
        if (!OpenInput(input))
            return report_;
        try {
            RunFollowingInputs following(run_, index_);
            run_.conversion->ConvertFile(input, nullptr, entry_, report_.inputPath, run_.host,
                                         following);
        } catch (const std::system_error& error) {
            return Problem(FileOutcome::Failed, FailedPath(error, report_.inputPath), error.code(),
                           ErrorWords(error, run_.host));
        }
        return report_;
    }

    void Resolve() {
        const OutputName output =
            ResolveOutputPath(report_.name, run_.host, run_.store, run_.dos, run_.inputs);
        report_.outputPath = output.path;
        report_.outputHostPath = output.path.empty() ? "" : run_.dos.ToHost(output.path);
        replaces_ = output.replaces;
        run_.host.SetStatus(RunStatusText(report_.name, report_.outputPath));
    }

    // A new name taken meanwhile, by another program or another run, is resolved again.
    // The hold lasts from each placing to the file's report, never over a question.
    FileReport Place(StagedFile& output) {
        for (int attempt = 1;; ++attempt) {
            const auto placement =
                replaces_ ? StagedFile::Placement::ReplaceEntry : StagedFile::Placement::NewName;
            hold_.emplace();
            if (output.Place(report_.outputHostPath, placement))
                return report_;
            const int error = errno;
            hold_.reset();
            if (error != EEXIST || attempt == kPlaceAttempts)
                return Problem(FileOutcome::Stopped, report_.outputHostPath, Reason(error));
            Resolve();
            if (report_.outputHostPath.empty())
                return Problem(FileOutcome::Stopped, report_.outputPath, RunReason::NoFreeName);
        }
    }

    // `words`, when given, in place of the code's own.
    FileReport Problem(FileOutcome outcome, std::string path, std::error_code code,
                       std::string words = {}) {
        report_.outcome = outcome;
        report_.problemPath = std::move(path);
        report_.code = code;
        report_.reason = words.empty() ? code.message() : std::move(words);
        return report_;
    }

    const RunContext& run_;
    const std::size_t index_;
    const std::string& entry_;
    std::optional<temporary_files::StopHold>& hold_;
    FileReport report_;
    bool replaces_ = false;
};

// A problem of the run as a whole, before or beside its files.
FileReport RunProblem(FileOutcome outcome, std::string path, std::error_code code,
                      std::string words = {}) {
    FileReport problem;
    problem.outcome = outcome;
    problem.problemPath = std::move(path);
    problem.code = code;
    problem.reason = words.empty() ? code.message() : std::move(words);
    return problem;
}

std::vector<std::string> HostPaths(const std::string& hostFolder,
                                   const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(hostFolder == "/" ? "/" + name : hostFolder + "/" + name);
    return paths;
}

// The run's conversion: counts the words of the listed files and opens the dictionary when
// the settings decide hyphens; null (with a message) when the dictionary named or the counts
// file cannot be had.
std::unique_ptr<RunConversion> StartConversion(const DecideSettings& decide,
                                               const ConversionOptions& options,
                                               const std::vector<std::string>& inputs,
                                               const HyphenForms& forms, RunHost& host) {
    try {
        return std::make_unique<RunConversion>(decide, options, host.Words(), forms, inputs);
    } catch (const std::system_error&) {
        throw;
    } catch (const CountsFileError& error) {
        host.ReportFile(RunProblem(FileOutcome::Stopped, error.Path(), {}, error.Detail()));
        return nullptr;
    } catch (const std::runtime_error& error) {
        // The window names the dictionary; the terminal tells the reason as well.
        host.ShowMessage(std::string(strings::kNoDictionary) + "\n" + decide.dictionary,
                         MessageIcon::None);
        host.ReportFile(RunProblem(FileOutcome::Stopped, decide.dictionary, {}, error.what()));
        return nullptr;
    }
}

// Whether the run writes its decision report to a file.
bool WritesReportFile(const DecideSettings& decide, const HyphenForms& forms) {
    return DecidingRun::Wanted(decide, forms) && !decide.reportPath.empty() &&
           decide.reportPath != DecideSettings::kReportToCaller;
}

// Hands the report back or writes it; false (with a message) when it could not be written. A
// report never replaces one of the run's inputs.
bool SaveReport(const DecidingRun& deciding, const std::string& path, const ListedInputs& inputs,
                RunHost& host, RunSummary& summary) {
    if (path.empty())
        return true;
    if (path == DecideSettings::kReportToCaller) {
        summary.report = deciding.Report();
        return true;
    }
    const std::error_code error = inputs.Contains(path)
                                      ? std::make_error_code(std::errc::file_exists)
                                      : ReplaceEntryWith(path, [&](TextWriter& output) {
                                            deciding.Report()->WriteTo(output);
                                        });
    if (!error)
        return true;
    host.ShowMessage(std::string(strings::kReportNotWritten) + "\n" + host.PathWords(path) + ": " +
                         host.ReasonWords(error),
                     MessageIcon::None);
    return false;
}

}  // namespace

std::string RunStatusText(const std::string& name, const std::string& outputPath) {
    return "[ " + name + " ]==>[ " + outputPath + " ]";
}

RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath,
                    std::shared_ptr<const PinnedDecisions> decisions) {
    DecideSettings decide = DecideSettings::Read(store);
    decide.reportPath = DecisionReportPath(decide, store.Path());
    decide.decisions = std::move(decisions);
    return RunBatch(host, store, dos, wordListHostPath, decide);
}

RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath, const DecideSettings& decide) {
    RunSummary summary;
    host.TakeControls();
    const std::string listing = host.Folder() + host.Pattern();
    // Settings that name a form this program does not know end the run before any file.
    HyphenForms forms;
    try {
        forms = HyphenForms::FromNames(decide.hyphens);
    } catch (const std::invalid_argument& unknown) {
        host.ShowMessage(strings::kUnknownHyphenForm + std::string(unknown.what()) + "\n" +
                             host.PathWords(store.Path()) + ": [Decide] Hyphens",
                         MessageIcon::None);
        host.ShowControls();
        summary.failed = true;
        return summary;
    }
    try {
        host.Words().LoadExceptionWords(wordListHostPath);

        // A folder that does not exist lists nothing; one that cannot be read ends the run.
        const std::optional<DosNamespace::Listed> listed = dos.ListRunFiles(listing);
        if (!listed) {
            const FileReport problem = RunProblem(FileOutcome::Stopped, dos.ToHost(host.Folder()),
                                                  std::error_code(errno, std::generic_category()));
            host.ShowMessage(strings::kListFailed, MessageIcon::None);
            host.ReportFile(problem);
            summary.failed = true;
            return summary;
        }
        std::vector<std::string> files = listed->names;
        std::stable_sort(files.begin(), files.end(), LessNoCase{});
        summary.listed = static_cast<int>(files.size() + listed->unspellable.size());
        // A file whose name no DOS path can spell is skipped, and told.
        for (const std::string& name : listed->unspellable) {
            FileReport skipped =
                RunProblem(FileOutcome::Skipped, HostPaths(listed->hostFolder, {name}).front(),
                           RunReason::NotDosName);
            skipped.name = name;
            host.ReportFile(skipped);
            summary.problems.push_back(std::move(skipped));
            ++summary.skipped;
        }
        if (summary.listed == 0) {
            host.Beep();
            host.ShowMessage(strings::kNoFiles, MessageIcon::None);
        }

        const std::vector<std::string> inputPaths = HostPaths(listed->hostFolder, files);
        ListedInputs inputs(inputPaths, host.OtherInputs());
        // The report's place is settled before any file: no output takes its name, and one it
        // could not be written to stops the run here.
        if (WritesReportFile(decide, forms)) {
            if (const std::error_code refused = CheckReportTarget(decide.reportPath, inputs)) {
                host.ShowMessage(std::string(strings::kReportNotWritten) + "\n" +
                                     host.PathWords(decide.reportPath) + ": " +
                                     host.ReasonWords(refused),
                                 MessageIcon::None);
                host.ShowControls();
                summary.failed = true;
                return summary;
            }
            inputs.ReserveReport(decide.reportPath);
        }
        const ConversionOptions options = ConversionOptions::Read(store);
        const std::unique_ptr<RunConversion> conversion =
            StartConversion(decide, options, inputPaths, forms, host);
        // Nothing is converted, so the status line does not say that the work is done.
        if (!conversion) {
            host.ShowControls();
            summary.failed = true;
            return summary;
        }
        const RunContext run{host, store, dos, inputs, conversion.get(), files, decide.dryRun};
        for (std::size_t index = 0; index < files.size(); ++index) {
            std::optional<temporary_files::StopHold> hold;
            const FileReport report = FileRun(run, index, hold).Convert();
            host.ReportFile(report);
            hold.reset();
            if (report.outcome == FileOutcome::Converted) {
                ++summary.converted;
                continue;
            }
            // What an earlier file read of this one for a word is not this file's to give.
            conversion->BreakStream();
            summary.problems.push_back(report);
            if (report.outcome == FileOutcome::Skipped) {
                ++summary.skipped;
            } else if (report.outcome == FileOutcome::Stopped) {
                summary.stopped = true;
                break;
            } else {
                // Abandoned: the status line keeps this file and the words stay loaded.
                host.ShowMessage(strings::kInternalError, MessageIcon::Stop);
                summary.failed = true;
                return summary;
            }
        }
        if (const DecidingRun* deciding = conversion ? conversion->Deciding() : nullptr) {
            if (!SaveReport(*deciding, decide.reportPath, inputs, host, summary))
                summary.failed = true;
            summary.reviewed = deciding->Reviewed();
            summary.pagesApart = deciding->LooksLikePagesApart();
        }
    } catch (const std::system_error& error) {
        FileReport problem = RunProblem(FileOutcome::Failed, FailedPath(error, wordListHostPath),
                                        error.code(), ErrorWords(error, host));
        host.ReportFile(problem);
        summary.problems.push_back(std::move(problem));
        host.ShowMessage(strings::kInternalError, MessageIcon::Stop);
        summary.failed = true;
        return summary;
    }

    host.SetStatus(strings::kRunFinished);
    host.ShowControls();
    host.Words().Clear();
    return summary;
}
