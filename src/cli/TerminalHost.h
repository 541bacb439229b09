#pragma once

#include <iosfwd>
#include <string>

#include "cli/ProgressLine.h"
#include "conversion/ExceptionWordSet.h"
#include "run/RunHost.h"

class DosNamespace;
class TerminalQuestion;

// The batch run and the output naming on a terminal: one line per converted file to `out`
// (unless dropped),
// "[ NAME ]==>[ OUTPUT ]" with the output as the host spells it; everything else to `err`:
// messages, every file skipped or stopped at with its path and the system's reason, and every
// name numbered instead of overwritten. The existing-output question is asked only when there is
// a terminal to answer it (`question` not null); otherwise the name is numbered and `err` says
// so. Nothing ever waits for a key that nobody will press. A progress line, when given, follows
// the run's phase and files.
class TerminalHost final : public RunHost {
public:
    // Whether each converted file's line goes to `out`: --quiet drops them.
    enum class StatusLines { Shown, Dropped };
    struct Options {
        StatusLines statusLines = StatusLines::Shown;
        // The inputs of the command's other runs, which this run must not replace either.
        const ListedInputs* otherInputs = nullptr;
        // The progress line, when one is shown, and the phase a run starts in.
        ProgressLine* progress = nullptr;
        ProgressLine::Phase firstPhase = ProgressLine::Phase::Converting;
    };

    TerminalHost(std::string dosFolder, std::string pattern, const DosNamespace& dos,
                 TerminalQuestion* question, std::ostream& out, std::ostream& err, Options options);

    void TakeControls() override;
    void ShowControls() override {}
    std::string Folder() const override { return folder_; }
    std::string Pattern() const override { return pattern_; }
    void SetStatus(const std::string& text) override;
    ExceptionWordSet& Words() override { return words_; }
    void ShowMessage(const std::string& text, MessageIcon icon) override;
    void Beep() override;
    void ReportFile(const FileReport& report) override;
    std::string ReasonWords(const std::error_code& code) const override;
    std::string PathWords(const std::string& hostPath) const override;
    void PumpOneMessage() override {}
    ExistingOutputAnswer AskExistingOutput(const std::string& takenPath,
                                           std::optional<NumberedBecause> notReplaced) override;
    void NoteNumbered(const std::string& takenPath, NumberedBecause reason) override;
    const ListedInputs* OtherInputs() const override { return options_.otherInputs; }

private:
    // A DOS path as the host spells it, as a terminal may show it; the DOS text itself when no
    // drive holds it.
    std::string Shown(const std::string& dosPath) const;

    std::string folder_;
    std::string pattern_;
    const DosNamespace& dos_;
    TerminalQuestion* question_;
    std::ostream& out_;
    std::ostream& err_;
    Options options_;
    ExceptionWordSet words_;
};
