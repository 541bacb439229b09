#include "cli/TerminalHost.h"

#include <ostream>

#include "cli/TerminalQuestion.h"
#include "platform/DosNamespace.h"
#include "run/BatchRun.h"

namespace {

const char* WhyKept(NumberedBecause reason) {
    switch (reason) {
        case NumberedBecause::ListedInput:
            return " is an input of this run and is never replaced";
        case NumberedBecause::NotAFile:
            break;
        case NumberedBecause::WriteProtected:
            return " is write-protected and is not replaced";
    }
    return " is not a regular file and is not replaced";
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
            if (options_.statusLines == StatusLines::Shown)
                out_ << RunStatusText(report.name, Shown(report.outputPath)) << '\n';
            return;
        case FileOutcome::Skipped:
            out_.flush();
            err_ << "morvane: " << report.problemPath << ": " << report.reason << " (skipped)\n";
            return;
        case FileOutcome::Stopped:
            out_.flush();
            err_ << "morvane: " << report.problemPath << ": " << report.reason << '\n';
            return;
        case FileOutcome::Failed:
            out_.flush();
            err_ << "morvane: " << report.reason << "; no partial output was kept\n";
            return;
    }
}

void TerminalHost::ShowMessage(const std::string& text, MessageIcon) {
    out_.flush();
    err_ << "morvane: " << text << '\n';
}

void TerminalHost::Beep() {
    if (question_ != nullptr)
        err_ << '\a' << std::flush;
}

ExistingOutputAnswer TerminalHost::AskExistingOutput(const std::string& takenPath) {
    out_.flush();
    if (question_ != nullptr) {
        if (options_.progress != nullptr)
            options_.progress->Hold();
        std::optional<ExistingOutputAnswer> answer = question_->Ask(Shown(takenPath));
        if (options_.progress != nullptr)
            options_.progress->Release();
        if (answer)
            return *answer;
        err_ << "morvane: no answer; the name is numbered\n";
        return {};
    }
    err_ << "morvane: " << Shown(takenPath)
         << " already exists; without a terminal to ask, the name is numbered\n";
    return {};
}

void TerminalHost::NoteNumbered(const std::string& takenPath, NumberedBecause reason) {
    out_.flush();
    err_ << "morvane: " << Shown(takenPath) << WhyKept(reason)
         << "; the output name is numbered instead\n";
}

std::string TerminalHost::Shown(const std::string& dosPath) const {
    if (dosPath.empty())
        return dosPath;
    const std::string hostPath = dos_.ToHost(dosPath);
    return hostPath.empty() ? dosPath : hostPath;
}
