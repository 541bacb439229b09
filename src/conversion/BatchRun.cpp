#include "conversion/BatchRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "conversion/DecideSettings.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/FileConversion.h"
#include "conversion/HyphenForms.h"
#include "conversion/LineConversion.h"
#include "conversion/LineFilter.h"
#include "conversion/RunHost.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/SameFile.h"
#include "platform/TextFile.h"
#include "res/Strings.h"

namespace {

enum class FileOutcome { Converted, Skipped, Stopped };

// Something other than a file stands at the path: a folder, a pipe or a device. Opening a pipe
// would wait for a partner that never comes, and a device is no file to replace.
bool IsNoFile(const std::string& hostPath) {
    struct stat st {};
    return stat(hostPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// One file of the run: name, output, status, then the conversion itself: in chunks, or line by
// line when `lines` is given. Read and write errors propagate to the run's boundary.
FileOutcome ConvertOne(const std::string& entry, RunHost& host, const DosNamespace& dos,
                       const LineFilter& filter, FileConversion& conversion,
                       LineConversion* lines) {
    const std::string name = AnsiUpper(entry);
    const std::string outputPath = host.ResolveOutputPath(name);
    host.SetStatus(RunStatusText(name, outputPath));

    // The listed spelling finds its own file, also when the folder holds another name that
    // differs only in case; in a folder changed meanwhile it is looked up ignoring case.
    const std::string inputHostPath = dos.ToHost(host.Folder() + entry);
    TextReader input;
    if (inputHostPath.empty() || IsNoFile(inputHostPath) || !input.Open(inputHostPath))
        return FileOutcome::Skipped;

    // The resolver never names the input; should such a name arrive all the same, the input is
    // not emptied: converting stops as for an output that cannot be created.
    const std::string outputHostPath = outputPath.empty() ? std::string() : dos.ToHost(outputPath);
    if (outputHostPath.empty() || IsNoFile(outputHostPath) ||
        SameHostFile(inputHostPath, outputHostPath))
        return FileOutcome::Stopped;
    auto output = std::make_unique<TextWriter>();
    if (!output->Open(outputHostPath))
        return FileOutcome::Stopped;

    if (lines) {
        lines->ConvertFile(input, std::move(output), host);
    } else {
        conversion.ConvertFile(input, *output, filter, host);
        output->Close();
    }
    input.Close();
    return FileOutcome::Converted;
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
    // Settings that name a form this program does not know end the run before any file.
    HyphenForms forms;
    try {
        forms = HyphenForms::FromNames(decide.hyphens);
    } catch (const std::invalid_argument& unknown) {
        host.ShowMessage(strings::kUnknownHyphenForm + std::string(unknown.what()),
                         MessageIcon::None);
        host.ShowControls();
        summary.failed = true;
        return summary;
    }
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
        std::unique_ptr<LineConversion> lines;
        if (!forms.OnlyAscii() || decide.acrossFiles) {
            lines = std::make_unique<LineConversion>(filter, forms,
                                                     decide.acrossFiles
                                                         ? LineConversion::Join::AcrossFiles
                                                         : LineConversion::Join::WithinFile);
        }
        for (const std::string& entry : files) {
            const FileOutcome outcome =
                ConvertOne(entry, host, dos, filter, conversion, lines.get());
            if (outcome == FileOutcome::Converted) {
                ++summary.converted;
                continue;
            }
            // A page that is missing breaks the stream: no word is joined across it.
            if (lines)
                lines->EndJoin();
            if (outcome == FileOutcome::Skipped) {
                ++summary.skipped;
            } else {
                summary.stopped = true;
                break;
            }
        }
        if (lines)
            lines->EndJoin();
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
