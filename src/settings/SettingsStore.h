#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProfileFile.h"
#include "settings/SettingsKeys.h"

// The one access path to the program's settings file. Nothing is cached: every read goes to
// the file, so a value written anywhere is seen by the next read. The program's keys and their
// defaults are in settings/SettingsKeys.h. A write that fails returns false and leaves the old
// value in effect.
class SettingsStore {
public:
    explicit SettingsStore(std::string iniHostPath) : file_(std::move(iniHostPath)) {}

    const std::string& Path() const { return file_.Path(); }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback = "") const;
    std::int16_t ReadInt(const std::string& section, const std::string& key,
                         std::int16_t fallback) const;
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& section) const;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInt(const std::string& section, const std::string& key, int value);

    std::string Read(const keys::Text& setting) const {
        return ReadString(setting.section, setting.key, setting.fallback);
    }
    std::int16_t Read(const keys::Number& setting) const {
        return ReadInt(setting.section, setting.key, setting.fallback);
    }
    bool Write(const keys::Text& setting, const std::string& value) {
        return WriteString(setting.section, setting.key, value);
    }
    bool Write(const keys::Number& setting, int value) {
        return WriteInt(setting.section, setting.key, value);
    }

private:
    ProfileFile file_;
};
