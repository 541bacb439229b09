#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "naming/NamingHost.h"

class SettingsStore;

// Whether the question comes back for the next taken name ("do not ask again" unchecked).
enum class AskAgain { Yes, No };

// The rules of the existing-output question, shared by the window's dialog and the terminal:
// which answer it opens with, which extension it refuses, and what "do not ask again" stores.
class ExistingOutputRules {
public:
    // The stored naming mode (default 0).
    static int StoredMode(const SettingsStore& store);
    // The extension the question proposes: the stored one, ".txt" when there is none.
    static std::string ProposedExtension(const SettingsStore& store);

    // The answer the question opens with: 0 numbers, 2 overwrites, every other mode (Ask
    // included) changes the extension.
    static ExistingOutputChoice OpeningChoice(int storedMode);

    // Only the whole text "html", in any case, is refused: ".html" and "htm" pass.
    static bool IsForbiddenExtension(std::string_view text);

    // "Do not ask again" goes with numbering and overwriting only: a changed extension is an
    // answer for one file, never a naming mode.
    static bool DontAskAllowed(ExistingOutputChoice choice);
    // The naming mode that confirming the answer stores, if any.
    static std::optional<int> ModeToStore(ExistingOutputChoice choice, AskAgain askAgain);
    // Confirms the answer: stores the naming mode when ModeToStore says so. False when it
    // could not be stored.
    static bool StoreAnswer(SettingsStore& store, ExistingOutputChoice choice, AskAgain askAgain);
};
