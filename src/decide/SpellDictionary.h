#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A spelling dictionary that knows whether a word is written so.
class SpellDictionary {
public:
    virtual ~SpellDictionary() = default;
    virtual bool Knows(const std::string& word) const = 0;

    // The dictionary a run uses: "none" for none, a path ending in ".dic" (its ".aff" beside
    // it), or a name such as "en_US" looked up among the system's hunspell dictionaries; an
    // empty name is en_US and en_GB, those of them installed. Several, separated by commas
    // ("en_US,en_GB"), know every word that one of them knows. Null for none. Throws
    // std::runtime_error saying why when a named dictionary cannot be had.
    static std::unique_ptr<SpellDictionary> Open(const std::string& names);
    // The names of the languages among the dictionaries that Open would open: those given by
    // name, not by path, or en_US for the default.
    static std::vector<std::string> Languages(const std::string& names);

    // Whether this build reads hunspell dictionaries; without it only "none" can be had.
    static bool HunspellBuilt();
};
