#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProfileFile.h"

// The one access path to the program's settings file. Nothing is cached: every read goes to
// the file, so a value written anywhere is seen by the next read. Defaults belong to the call.
// A write that fails returns false and leaves the old value in effect.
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

private:
    ProfileFile file_;
};
