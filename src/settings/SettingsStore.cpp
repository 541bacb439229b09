#include "settings/SettingsStore.h"

std::string SettingsStore::ReadString(const std::string& section, const std::string& key,
                                      const std::string& fallback) const {
    return file_.ReadString(section, key, fallback);
}

std::int16_t SettingsStore::ReadInt(const std::string& section, const std::string& key,
                                    std::int16_t fallback) const {
    return file_.ReadInt(section, key, fallback);
}

std::vector<std::pair<std::string, std::string>> SettingsStore::ReadSection(
    const std::string& section) const {
    return file_.ReadSection(section);
}

void SettingsStore::WriteString(const std::string& section, const std::string& key,
                                const std::string& value) {
    // A failed write leaves the old value in effect; the program never asks.
    file_.WriteString(section, key, value);
}

void SettingsStore::WriteInt(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}
