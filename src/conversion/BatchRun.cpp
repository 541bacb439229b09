#include "conversion/BatchRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "conversion/DecideSettings.h"
#include "conversion/DecidingRun.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/FileConversion.h"
#include "conversion/LineFilter.h"
#include "conversion/RunHost.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/SameFile.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "res/Strings.h"

namespace {

enum class FileOutcome { Converted, Skipped, Stopped };

// Something other than a file stands at the path: a folder, a pipe or a device. Opening a pipe
// would wait for a partner that never comes, and a device is no file to replace.
bool IsNoFile(const std::string& hostPath) {
    struct stat st {};
    return stat(hostPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// The listed spelling finds its own file, also when the folder holds another name that
// differs only in case; in a folder changed meanwhile it is looked up ignoring case.
std::string InputHostPath(const std::string& entry, RunHost& host, const DosNamespace& dos) {
    return dos.ToHost(host.Folder() + entry);
}

// A dry run names no output and creates none.
FileOutcome DryRunOne(const std::string& entry, RunHost& host, const DosNamespace& dos,
                      DecidingRun& deciding) {
    const std::string name = AnsiUpper(entry);
    host.SetStatus(RunStatusText(name, ""));
    const std::string inputHostPath = InputHostPath(entry, host, dos);
    TextReader input;
    if (inputHostPath.empty() || IsNoFile(inputHostPath) || !input.Open(inputHostPath))
        return FileOutcome::Skipped;
    deciding.ConvertFile(input, nullptr, entry, inputHostPath, host);
    return FileOutcome::Converted;
}

// One file of the run: name, output, status, then the conversion itself. Read and write errors
// propagate to the run's boundary.
FileOutcome ConvertOne(const std::string& entry, RunHost& host, const DosNamespace& dos,
                       const LineFilter& filter, FileConversion& conversion,
                       DecidingRun* deciding) {
    const std::string name = AnsiUpper(entry);
    const std::string outputPath = host.ResolveOutputPath(name);
    host.SetStatus(RunStatusText(name, outputPath));

    const std::string inputHostPath = InputHostPath(entry, host, dos);
    TextReader input;
    if (inputHostPath.empty() || IsNoFile(inputHostPath) || !input.Open(inputHostPath))
        return FileOutcome::Skipped;

    // The resolver never names the input; should such a name arrive all the same, the input is
    // not emptied: converting stops as for an output that cannot be created.
    const std::string outputHostPath = outputPath.empty() ? std::string() : dos.ToHost(outputPath);
    if (outputHostPath.empty() || IsNoFile(outputHostPath) ||
        SameHostFile(inputHostPath, outputHostPath))
        return FileOutcome::Stopped;
    TextWriter output;
    if (!output.Open(outputHostPath))
        return FileOutcome::Stopped;

    if (deciding != nullptr)
        deciding->ConvertFile(input, &output, entry, inputHostPath, host);
    else
        conversion.ConvertFile(input, output, filter, host);
    input.Close();
    output.Close();
    return FileOutcome::Converted;
}

// Counts the words of the listed files and opens the dictionary, when the settings decide
// hyphens or want a report; null otherwise, and (with a message) when the dictionary named
// cannot be had.
std::unique_ptr<DecidingRun> StartDeciding(const DecideSettings& decide,
                                           const ConversionOptions& options,
                                           const std::vector<std::string>& files, RunHost& host,
                                           const DosNamespace& dos) {
    if (!DecidingRun::Wanted(decide))
        return nullptr;
    std::vector<std::string> inputs;
    for (const std::string& entry : files)
        if (const std::string path = InputHostPath(entry, host, dos);
            !path.empty() && !IsNoFile(path))
            inputs.push_back(path);
    try {
        return std::make_unique<DecidingRun>(decide, options, host.Words(), inputs);
    } catch (const std::system_error&) {
        throw;
    } catch (const std::runtime_error& error) {
        host.ShowMessage(std::string(strings::kNoDictionary) + "\n" + error.what(),
                         MessageIcon::None);
        return nullptr;
    }
}

// Hands the report back or writes it; false (with a message) when it could not be written.
bool SaveReport(const DecidingRun& deciding, const std::string& path, RunHost& host,
                RunSummary& summary) {
    if (path.empty())
        return true;
    std::string text = deciding.Table().Text();
    if (path == DecideSettings::kReportToCaller) {
        summary.report = std::move(text);
        return true;
    }
    if (ReplaceWholeFile(path, text))
        return true;
    host.ShowMessage(
        std::string(strings::kReportNotWritten) + "\n" + path + ": " + std::strerror(errno),
        MessageIcon::None);
    return false;
}

}  // namespace

std::string RunStatusText(const std::string& name, const std::string& outputPath) {
    return "[ " + name + " ]==>[ " + outputPath + " ]";
}

RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath) {
    return RunBatch(host, store, dos, wordListHostPath, DecideSettings::Read(store));
}

RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath, const DecideSettings& decide) {
    RunSummary summary;
    host.TakeControls();
    const std::string specification = host.Folder() + host.Pattern();
    try {
        host.Words().LoadExceptionWords(wordListHostPath);

        // A listing that cannot be set up (no such folder, no drive) lists nothing.
        std::vector<std::string> files = dos.ListFiles(specification);
        std::stable_sort(files.begin(), files.end(), LessNoCase{});
        summary.listed = static_cast<int>(files.size());
        if (files.empty()) {
            host.Beep();
            host.ShowMessage(strings::kNoFiles, MessageIcon::None);
        }

        const ConversionOptions options = ConversionOptions::Read(store);
        LineFilter filter(options, host.Words());
        FileConversion conversion;
        std::unique_ptr<DecidingRun> deciding = StartDeciding(decide, options, files, host, dos);
        if (DecidingRun::Wanted(decide) && !deciding) {
            summary.failed = true;
            files.clear();
        }
        for (const std::string& entry : files) {
            const FileOutcome outcome =
                decide.dryRun ? DryRunOne(entry, host, dos, *deciding)
                              : ConvertOne(entry, host, dos, filter, conversion, deciding.get());
            if (outcome == FileOutcome::Converted) {
                ++summary.converted;
            } else if (outcome == FileOutcome::Skipped) {
                ++summary.skipped;
            } else {
                summary.stopped = true;
                break;
            }
        }
        if (deciding && !SaveReport(*deciding, decide.reportPath, host, summary))
            summary.failed = true;
    } catch (const std::system_error&) {
        host.ShowMessage(strings::kInternalError, MessageIcon::Stop);
        summary.failed = true;
        return summary;
    }

    host.SetStatus(strings::kRunFinished);
    host.ShowControls();
    host.Words().Clear();
    return summary;
}
