/*
 * Turns the values of a settings store into the fields of DecideSettings and writes back those
 * that changed. Read starts from the defaults, and WriteChoices calls it again to learn what the
 * store already means, so an absent value equals its default.
 */
#include "decide/DecideSettings.h"

#include "platform/AnsiText.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

std::vector<std::string> DecideSettings::SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // The added comma closes the last item too. Blanks are dropped wherever they stand, even
    // inside an item.
    for (const char c : text + ",") {
        if (c == ',') {
            if (!item.empty())
                items.push_back(item);
            item.clear();
        } else if (c != ' ' && c != '\t') {
            item += c;
        }
    }
    return items;
}

bool DecideSettings::IsNoDictionary(const std::string& dictionary) {
    return EqualsNoCase(dictionary, kNoDictionary);
}

// A dictionary or a vocabulary path alone does not count here.
bool DecideSettings::AnyOn() const {
    return mode != Mode::Rule || !reportPath.empty() || acrossFiles ||
           hyphens != std::vector<std::string>{"ascii"};
}

DecideSettings DecideSettings::Read(const SettingsStore& store) {
    DecideSettings settings;
    if (EqualsNoCase(store.Read(keys::kDecideMode), keys::kDecideByVocabulary))
        settings.mode = Mode::Vocabulary;
    settings.dictionary = store.Read(keys::kDecideDictionary);
    settings.reportPath = store.Read(keys::kDecideReport);
    settings.vocabularyPath = store.Read(keys::kDecideVocabulary);
    // A list without items, such as "" or " , ", keeps the default "ascii".
    if (std::vector<std::string> hyphens = SplitList(store.Read(keys::kDecideHyphens));
        !hyphens.empty())
        settings.hyphens = std::move(hyphens);
    settings.acrossFiles = store.Read(keys::kDecideAcrossFiles) == 1;
    return settings;
}

void DecideSettings::WriteChoices(SettingsStore& store) const {
    // Compared as read, not as stored text.
    const DecideSettings stored = Read(store);
    if (mode != stored.mode)
        store.Write(keys::kDecideMode,
                    mode == Mode::Vocabulary ? keys::kDecideByVocabulary : keys::kDecideByRule);
    if (dictionary != stored.dictionary)
        store.Write(keys::kDecideDictionary, dictionary);
    if (reportPath != stored.reportPath)
        store.Write(keys::kDecideReport, reportPath);
}
