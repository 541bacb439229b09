/*
 * Passes each read and write straight on to the ProfileFile it owns and keeps no state besides, so
 * the typed Read and Write overloads in the class all end here.
 */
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

bool SettingsStore::WriteString(const std::string& section, const std::string& key,
                                const std::string& value) {
    return file_.WriteString(section, key, value);
}

// The number is stored as decimal text. ReadInt returns 16 bits, so only -32768 to 32767 can come
// back unchanged.
bool SettingsStore::WriteInt(const std::string& section, const std::string& key, int value) {
    return WriteString(section, key, std::to_string(value));
}
