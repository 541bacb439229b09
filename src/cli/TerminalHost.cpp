#include "cli/TerminalHost.h"

#include <ostream>

#include "cli/TerminalQuestion.h"
#include "conversion/BatchRun.h"
#include "naming/OutputNameResolver.h"
#include "platform/DosNamespace.h"

TerminalHost::TerminalHost(std::string dosFolder, std::string pattern, SettingsStore& store,
                           const DosNamespace& dos, TerminalQuestion* question, std::ostream& out,
                           std::ostream& err)
    : folder_(std::move(dosFolder)),
      pattern_(std::move(pattern)),
      store_(store),
      dos_(dos),
      question_(question),
      out_(out),
      err_(err) {}

void TerminalHost::SetStatus(const std::string& text) {
    // The run's status names the output by its DOS path; the terminal shows the host's.
    if (!lastName_.empty() && text == RunStatusText(lastName_, lastOutput_)) {
        out_ << RunStatusText(lastName_, Shown(lastOutput_)) << '\n';
    } else {
        // Only the per-file lines go to standard output, so that it can be piped.
        err_ << "morvane: " << text << '\n';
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

std::string TerminalHost::ResolveOutputPath(const std::string& name) {
    lastName_ = name;
    lastOutput_ = ::ResolveOutputPath(name, *this, store_, dos_);
    return lastOutput_;
}

ExistingOutputAnswer TerminalHost::AskExistingOutput(const std::string& takenPath) {
    out_.flush();
    if (question_ != nullptr) {
        if (std::optional<ExistingOutputAnswer> answer = question_->Ask(Shown(takenPath)))
            return *answer;
        err_ << "morvane: no answer; the name is numbered\n";
        return {};
    }
    err_ << "morvane: " << Shown(takenPath)
         << " already exists; without a terminal to ask, the name is numbered\n";
    return {};
}

std::string TerminalHost::Shown(const std::string& dosPath) const {
    if (dosPath.empty())
        return dosPath;
    const std::string hostPath = dos_.ToHost(dosPath);
    return hostPath.empty() ? dosPath : hostPath;
}
