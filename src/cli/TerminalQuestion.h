#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "naming/NamingHost.h"

class SettingsStore;

// The existing-output question asked on a terminal, as the window's dialog asks it: the same
// three answers, opening on the one the stored mode gives, the proposed extension, the "html"
// guard, and "do not ask again" storing the mode. Prompts go to `prompts`, answers come from
// `answers` one line each.
class TerminalQuestion {
public:
    TerminalQuestion(std::istream& answers, std::ostream& prompts, SettingsStore& store);

    // Which answers are offered: overwriting only where it would be done.
    enum class Offer { Everything, NoOverwrite };

    // The answer about `shownPath` (the taken file as the host spells it), told `why` it is
    // not replaced when it is not ("X is an input of this run and is never replaced");
    // nothing when the answers ended before the question was settled.
    std::optional<ExistingOutputAnswer> Ask(const std::string& shownPath, const std::string& why,
                                            Offer offer);

private:
    std::optional<std::string> ReadLine(const std::string& prompt);
    std::optional<ExistingOutputChoice> AskChoice(Offer offer);
    std::optional<std::string> AskExtension();
    std::optional<bool> AskDontAsk();

    std::istream& answers_;
    std::ostream& prompts_;
    SettingsStore& store_;
};
