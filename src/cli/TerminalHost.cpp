#include "cli/TerminalHost.h"

#include <ostream>

#include "cli/TerminalQuestion.h"
#include "cli/TerminalText.h"
#include "platform/DosNamespace.h"
#include "platform/Translation.h"
#include "res/Strings.h"
#include "run/BatchRun.h"

namespace {

using translation::Format;
using translation::Mark;
using translation::Tr;

// "%1" stands for the name.
const char* WhyKept(NumberedBecause reason) {
    switch (reason) {
        case NumberedBecause::ListedInput:
            return Mark("%1 is an input of this run and is never replaced");
        case NumberedBecause::NotAFile:
            break;
        case NumberedBecause::WriteProtected:
            return Mark("%1 is write-protected and is not replaced");
        case NumberedBecause::RunReport:
            return Mark("%1 is the run's report and is not replaced");
    }
    return Mark("%1 is not a regular file and is not replaced");
}

// The words of the terminal for the program's own messages, which the run gives in the
// window's Japanese: the first line, where the run adds a detail after it.
struct MessageWords {
    const char* window;
    const char* terminal;
};

const MessageWords kMessageWords[] = {
    {strings::kListFailed, Mark("the folder could not be listed")},
    {strings::kNoFiles, Mark("no file matches")},
    {strings::kInternalError, Mark("the run was abandoned")},
    {strings::kOutputNotCreated, Mark("no free output name: .000 to .999 are all taken")},
    {strings::kNoDictionary, Mark("the spelling dictionary cannot be used")},
    {strings::kReportNotWritten, Mark("the decision report could not be written")},
};

std::string TerminalWords(const std::string& text) {
    const std::size_t lineEnd = text.find('\n');
    const std::string head = text.substr(0, lineEnd);
    for (const MessageWords& words : kMessageWords) {
        if (head == words.window) {
            std::string said = Tr(words.terminal);
            if (lineEnd != std::string::npos)
                said += ": " + text.substr(lineEnd + 1);
            return said;
        }
    }
    return text;
}

}  // namespace

TerminalHost::TerminalHost(std::string dosFolder, std::string pattern, const DosNamespace& dos,
                           TerminalQuestion* question, std::ostream& out, std::ostream& err,
                           Options options)
    : folder_(std::move(dosFolder)),
      pattern_(std::move(pattern)),
      dos_(dos),
      question_(question),
      out_(out),
      err_(err),
      options_(options) {}

// A run that counts words does so before its first file.
void TerminalHost::TakeControls() {
    if (options_.progress != nullptr)
        options_.progress->SetPhase(options_.firstPhase);
}

// The status line is the window's: here each file is reported once it is settled, and a run
// that went well says nothing more. It is set as each file starts: the counting is over.
void TerminalHost::SetStatus(const std::string&) {
    if (options_.progress != nullptr)
        options_.progress->SetPhase(ProgressLine::Phase::Converting);
}

void TerminalHost::ReportFile(const FileReport& report) {
    // A problem of the run as a whole names no file.
    if (options_.progress != nullptr && !report.name.empty())
        options_.progress->FileDone();
    switch (report.outcome) {
        case FileOutcome::Converted:
            // A dry run names no output: its report is what it shows. Each line goes out as its
            // output is in place, so that what a log holds after a kill is exactly what exists.
            if (options_.statusLines == StatusLines::Shown && !report.outputPath.empty())
                out_ << RunStatusText(TerminalText(report.name), Shown(report.outputPath)) << '\n'
                     << std::flush;
            return;
        case FileOutcome::Skipped:
            out_.flush();
            err_ << "morvane: " << TerminalText(report.problemPath) << ": " << report.reason
                 << Tr(" (skipped)") << '\n';
            return;
        case FileOutcome::Stopped:
            out_.flush();
            err_ << "morvane: " << TerminalText(report.problemPath) << ": " << report.reason
                 << '\n';
            return;
        case FileOutcome::Failed:
            out_.flush();
            err_ << "morvane: " << Format("%1; no partial output was kept", {report.reason})
                 << '\n';
            return;
    }
}

std::string TerminalHost::ReasonWords(const std::error_code& code) const {
    return code.message();
}

std::string TerminalHost::PathWords(const std::string& hostPath) const {
    return TerminalText(hostPath);
}

void TerminalHost::ShowMessage(const std::string& text, MessageIcon) {
    out_.flush();
    err_ << "morvane: " << TerminalWords(text) << '\n';
}

void TerminalHost::Beep() {
    if (question_ != nullptr)
        err_ << '\a' << std::flush;
}

ExistingOutputAnswer TerminalHost::AskExistingOutput(const std::string& takenPath,
                                                     std::optional<NumberedBecause> notReplaced) {
    out_.flush();
    if (question_ != nullptr) {
        const std::string why =
            notReplaced ? Format(WhyKept(*notReplaced), {Shown(takenPath)}) : "";
        const auto offer = notReplaced ? TerminalQuestion::Offer::NoOverwrite
                                       : TerminalQuestion::Offer::Everything;
        if (options_.progress != nullptr)
            options_.progress->Hold();
        std::optional<ExistingOutputAnswer> answer = question_->Ask(Shown(takenPath), why, offer);
        if (options_.progress != nullptr)
            options_.progress->Release();
        if (answer)
            return *answer;
        err_ << "morvane: " << Tr("no answer; the name is numbered") << '\n';
        return {};
    }
    err_ << "morvane: "
         << Format("%1 already exists; without a terminal to ask, the name is numbered",
                   {Shown(takenPath)})
         << '\n';
    return {};
}

void TerminalHost::NoteNumbered(const std::string& takenPath, NumberedBecause reason) {
    out_.flush();
    err_ << "morvane: " << Format(WhyKept(reason), {Shown(takenPath)})
         << Tr("; the output name is numbered instead") << '\n';
}

std::string TerminalHost::Shown(const std::string& dosPath) const {
    if (dosPath.empty())
        return dosPath;
    const std::string hostPath = dos_.ToHost(dosPath);
    return TerminalText(hostPath.empty() ? dosPath : hostPath);
}
