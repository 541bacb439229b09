/*
 * Decides how the question about a taken name opens and what its answer leaves in the settings.
 * OpeningChoice turns a stored number into a choice; StoreAnswer goes the other way through
 * ModeToStore, which gives a number only for an answer that may stand for later files.
 */
#include "naming/ExistingOutputRules.h"

#include "platform/AnsiText.h"
#include "settings/SettingsStore.h"

int ExistingOutputRules::StoredMode(const SettingsStore& store) {
    return store.Read(keys::kNamingModeAsQuestionReadsIt);
}

std::string ExistingOutputRules::ProposedExtension(const SettingsStore& store) {
    return store.Read(keys::kShownExtension);
}

ExistingOutputChoice ExistingOutputRules::OpeningChoice(int storedMode) {
    switch (storedMode) {
        case 0:
            return ExistingOutputChoice::FindFreeNumber;
        case 2:
            return ExistingOutputChoice::Overwrite;
        // Takes mode 1 and also unknown numbers, such as 7 or -1.
        default:
            return ExistingOutputChoice::ChangeExtension;
    }
}

bool ExistingOutputRules::IsForbiddenExtension(std::string_view text) {
    return EqualsNoCase(text, "html");
}

bool ExistingOutputRules::DontAskAllowed(ExistingOutputChoice choice) {
    return choice != ExistingOutputChoice::ChangeExtension;
}

std::optional<int> ExistingOutputRules::ModeToStore(ExistingOutputChoice choice,
                                                    AskAgain askAgain) {
    if (askAgain == AskAgain::Yes || !DontAskAllowed(choice))
        return std::nullopt;
    // The enumerators' values are the stored numbers: Overwrite gives 2, which OpeningChoice maps
    // back to Overwrite.
    return static_cast<int>(choice);
}

bool ExistingOutputRules::StoreAnswer(SettingsStore& store, ExistingOutputChoice choice,
                                      AskAgain askAgain) {
    const std::optional<int> mode = ModeToStore(choice, askAgain);
    // Having nothing to store counts as success.
    return !mode || store.Write(keys::kNamingMode, *mode);
}
