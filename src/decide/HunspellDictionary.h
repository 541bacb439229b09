#pragma once

#include <string>

#include "decide/SpellDictionary.h"

struct Hunhandle;

// A hunspell dictionary: the pair of an .aff and a .dic file.
class HunspellDictionary final : public SpellDictionary {
public:
    // Throws std::runtime_error naming the file when either cannot be read.
    HunspellDictionary(const std::string& affPath, const std::string& dicPath);
    ~HunspellDictionary() override;
    HunspellDictionary(const HunspellDictionary&) = delete;
    HunspellDictionary& operator=(const HunspellDictionary&) = delete;

    bool Knows(const std::string& word) const override;

private:
    Hunhandle* handle_;
};
