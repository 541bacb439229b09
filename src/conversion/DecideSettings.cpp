/*
 * Moves the hyphen choices between the settings store and a DecideSettings. Read starts from the
 * defaults and replaces what the section overrides; WriteChoices calls Read first, to write only
 * what differs.
 */
#include "conversion/DecideSettings.h"

#include "platform/AnsiText.h"
#include "settings/SettingsStore.h"

namespace {

constexpr const char* kSection = "Decide";

}  // namespace

std::vector<std::string> DecideSettings::SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // The added comma closes the last item, so "a,,b" gives a and b with no step after the loop.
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

bool DecideSettings::AnyOn() const {
    // A dictionary alone does not count; a second hyphen form does.
    return mode != Mode::Rule || !reportPath.empty() || acrossFiles ||
           hyphens != std::vector<std::string>{"ascii"};
}

DecideSettings DecideSettings::Read(const SettingsStore& store) {
    DecideSettings settings;
    if (EqualsNoCase(store.ReadString(kSection, "Mode", ""), "vocabulary"))
        settings.mode = Mode::Vocabulary;
    settings.dictionary = store.ReadString(kSection, "Dictionary", "");
    settings.reportPath = store.ReadString(kSection, "Report", "");
    // A list without items, such as " , ", keeps the default ascii.
    if (std::vector<std::string> hyphens = SplitList(store.ReadString(kSection, "Hyphens", ""));
        !hyphens.empty())
        settings.hyphens = std::move(hyphens);
    settings.acrossFiles = store.ReadInt(kSection, "AcrossFiles", 0) == 1;
    return settings;
}

void DecideSettings::WriteChoices(SettingsStore& store) const {
    const DecideSettings stored = Read(store);
    // Compared as parsed, so a stored "VOCABULARY" keeps its spelling.
    if (mode != stored.mode)
        store.WriteString(kSection, "Mode", mode == Mode::Vocabulary ? "vocabulary" : "rule");
    if (dictionary != stored.dictionary)
        store.WriteString(kSection, "Dictionary", dictionary);
    if (reportPath != stored.reportPath)
        store.WriteString(kSection, "Report", reportPath);
}
