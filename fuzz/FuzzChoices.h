#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "conversion/ConversionOptions.h"
#include "conversion/HyphenForms.h"
#include "decide/WordCounts.h"

// The conversion's options from one byte of the fuzzer's input.
inline ConversionOptions FuzzedOptions(FuzzInput& in) {
    const std::uint8_t mode = in.Byte();
    return {static_cast<LeadingBlankMode>(mode % 3), static_cast<std::int16_t>(mode / 3 % 6),
            (mode & 0x80) != 0};
}

// A set of hyphen forms from nine bits of two bytes of the fuzzer's input.
inline HyphenForms FuzzedForms(FuzzInput& in) {
    static const char* const kNames[] = {"ascii",  "soft",    "u2010",       "u2011",     "not",
                                         "equals", "oblique", "latin1-soft", "latin1-not"};
    const unsigned bits = in.Byte() | (in.Byte() & 1u) << 8;
    std::vector<std::string> names;
    for (unsigned i = 0; i < 9; ++i) {
        if (bits & (1u << i))
            names.push_back(kNames[i]);
    }
    return HyphenForms::FromNames(names);
}

// Three words of a folder, each seen one to four times.
inline WordCounts FuzzedFolder(FuzzInput& in) {
    WordCounts folder;
    for (int i = 0; i < 3; ++i) {
        const std::string word = in.Text(12);
        folder.Add(word, in.Byte() % 4 + 1);
    }
    return folder;
}
