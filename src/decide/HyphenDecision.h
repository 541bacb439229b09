#pragma once

#include <array>
#include <optional>
#include <string_view>

// What a run does with one line-end hyphen, by which rule, and whether evidence decided it
// (sure) or a fallback did.
struct HyphenDecision {
    enum class Action {
        Join,   // the hyphen goes and the word is joined
        Keep,   // the hyphen stays and the word is joined
        Dash,   // two hyphens: a dash, the line stays as it is
        Leave,  // the hyphen and the line end stay: there is no word to join
    };

    Action action = Action::Join;
    std::string_view rule;
    bool sure = false;

    // Every rule that a report names, those of a review ("reviewed") among them.
    static constexpr std::array<std::string_view, 33> kRules = {
        "list",     "filter",   "dash",       "lone",    "end",      "digit",  "constant",
        "function", "document", "folder",     "both",    "singular", "plural", "last",
        "corpus",   "letter",   "dictionary", "camel",   "half",     "closed", "suffix",
        "short",    "name",     "host",       "capital", "compound", "pair",   "prefix",
        "term",     "default",  "pattern",    "style",   "reviewed"};

    static std::string_view ActionName(Action action);
    // The action of a name that ActionName gives; nothing for any other text.
    static std::optional<Action> ActionNamed(std::string_view name);
};
