/*
 * Asks what to do about an output name that is already taken, as a chain of line-based prompts:
 * the choice, then an extension if that choice needs one, then whether to stop asking. Each prompt
 * repeats until it gets a usable line, and an empty line takes its default. End of input at any
 * prompt comes back as nullopt and ends the whole question. The settings store supplies the
 * defaults and receives the answer at the end.
 */
#include "cli/TerminalQuestion.h"

#include <istream>
#include <ostream>

#include "naming/ExistingOutputRules.h"
#include "platform/AnsiText.h"
#include "platform/Translation.h"
#include "settings/SettingsStore.h"

namespace {

using translation::Format;
using translation::Tr;

// The letter shown in brackets as the default. ChangeExtension leaves the switch by `break`, so
// the final return also covers a value outside the enumerators.
char KeyOf(ExistingOutputChoice choice) {
    switch (choice) {
        case ExistingOutputChoice::FindFreeNumber:
            return 'n';
        case ExistingOutputChoice::Overwrite:
            return 'o';
        case ExistingOutputChoice::ChangeExtension:
            break;
    }
    return 'c';
}

// Matches the whole line in either case: "o" and "Overwrite" both count, while "ov" or "o " gives
// nullopt and the caller asks again.
std::optional<ExistingOutputChoice> ChoiceOf(const std::string& text) {
    const std::string key = AnsiUpper(text);
    if (key == "N" || key == "NUMBER")
        return ExistingOutputChoice::FindFreeNumber;
    if (key == "O" || key == "OVERWRITE")
        return ExistingOutputChoice::Overwrite;
    if (key == "C" || key == "CHANGE")
        return ExistingOutputChoice::ChangeExtension;
    return std::nullopt;
}

}  // namespace

TerminalQuestion::TerminalQuestion(std::istream& answers, std::ostream& prompts,
                                   SettingsStore& store)
    : answers_(answers), prompts_(prompts), store_(store) {}

// The store is written only after the last prompt is answered, so answers that end halfway leave
// the settings as they were.
std::optional<ExistingOutputAnswer> TerminalQuestion::Ask(const std::string& shownPath,
                                                          const std::string& why, Offer offer) {
    prompts_ << "morvane: " << Format("%1 already exists.", {shownPath}) << '\n';
    if (!why.empty())
        prompts_ << "morvane: " << why << ".\n";
    ExistingOutputAnswer answer;
    const std::optional<ExistingOutputChoice> choice = AskChoice(offer);
    if (!choice)
        return std::nullopt;
    answer.choice = *choice;
    if (answer.choice == ExistingOutputChoice::ChangeExtension) {
        std::optional<std::string> extension = AskExtension();
        if (!extension)
            return std::nullopt;
        answer.extension = std::move(*extension);
    }
    AskAgain askAgain = AskAgain::Yes;
    // Where the rules do not allow a lasting answer, the prompt is skipped and `askAgain` stays
    // Yes.
    if (ExistingOutputRules::DontAskAllowed(answer.choice)) {
        const std::optional<bool> confirmed = AskDontAsk();
        if (!confirmed)
            return std::nullopt;
        askAgain = *confirmed ? AskAgain::No : AskAgain::Yes;
    }
    // A failed store costs only the remembering: the answer still holds for this file.
    if (!ExistingOutputRules::StoreAnswer(store_, answer.choice, askAgain)) {
        prompts_ << "morvane: " << store_.Path() << ": "
                 << Tr("the answer could not be stored; it is asked again next time") << '\n';
    }
    return answer;
}

// Tells an empty line, which is a valid answer, from the end of the input, which is nullopt. A
// last line without a newline still counts, as getline fails only when it extracts nothing.
std::optional<std::string> TerminalQuestion::ReadLine(const std::string& prompt) {
    prompts_ << prompt << std::flush;
    std::string line;
    if (!std::getline(answers_, line))
        return std::nullopt;
    // Lines ending in CRLF leave a '\r' behind getline. Without this "n\r" would match no key, and
    // a bare Enter would not be seen as empty.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::optional<ExistingOutputChoice> TerminalQuestion::AskChoice(Offer offer) {
    const bool overwrite = offer == Offer::Everything;
    ExistingOutputChoice opening =
        ExistingOutputRules::OpeningChoice(ExistingOutputRules::StoredMode(store_));
    // The stored mode may be overwriting even where that is not offered; Enter must not then
    // select it, so the default becomes numbering.
    if (!overwrite && opening == ExistingOutputChoice::Overwrite)
        opening = ExistingOutputChoice::FindFreeNumber;
    prompts_ << "  n  " << Tr("number the extension (.000 to .999)") << '\n';
    if (overwrite)
        prompts_ << "  o  " << Tr("overwrite the file") << '\n';
    prompts_ << "  c  " << Tr("change the extension") << '\n';
    for (;;) {
        const std::optional<std::string> line =
            ReadLine(Format("Answer [%1]: ", {std::string(1, KeyOf(opening))}));
        if (!line)
            return std::nullopt;
        if (line->empty())
            return opening;
        const std::optional<ExistingOutputChoice> choice = ChoiceOf(*line);
        // An "o" that is not on offer is handled like an unknown word and asked again.
        if (choice && (overwrite || *choice != ExistingOutputChoice::Overwrite))
            return choice;
        prompts_ << (overwrite ? Tr("Please answer n, o or c.") : Tr("Please answer n or c."))
                 << '\n';
    }
}

std::optional<std::string> TerminalQuestion::AskExtension() {
    const std::string proposed = ExistingOutputRules::ProposedExtension(store_);
    for (;;) {
        std::optional<std::string> line = ReadLine(Format("Extension [%1]: ", {proposed}));
        if (!line)
            return std::nullopt;
        if (line->empty())
            return proposed;
        if (!ExistingOutputRules::IsForbiddenExtension(*line))
            return line;
        // The dialog's own words, in the user's language.
        prompts_ << '\a' << "morvane: " << Tr("Incredible!! DO NOT USE THIS EXTENSION!!") << '\n';
    }
}

std::optional<bool> TerminalQuestion::AskDontAsk() {
    for (;;) {
        const std::optional<std::string> line =
            ReadLine(Tr("Answer so from now on, without asking? [y/N]: "));
        if (!line)
            return std::nullopt;
        const std::string key = AnsiUpper(*line);
        // Enter means no, so only an explicit y or yes makes the answer lasting.
        if (key.empty() || key == "N" || key == "NO")
            return false;
        if (key == "Y" || key == "YES")
            return true;
        prompts_ << Tr("Please answer y or n.") << '\n';
    }
}
