#pragma once

#include <cstdint>

class SettingsStore;

enum class LeadingBlankMode { None = 0, DeleteAll = 1, DeleteUpToColumn = 2 };

// The clean-up settings of one run; read once per Start.
struct ConversionOptions {
    LeadingBlankMode leadingBlankMode = LeadingBlankMode::None;
    std::int16_t columnLimit = 4;
    bool collapseSpaceRuns = false;

    // Only the value 1 turns a switch on; DelAll wins when both are 1.
    static ConversionOptions FromSwitches(int delAll, int delColumn, std::int16_t column,
                                          int delSpac3);
    // Default/DelAll, DelColumn, Column (default 4) and DelSpac3.
    static ConversionOptions Read(const SettingsStore& store);
};
