#pragma once

#include <string>

#include "naming/OutputNameResolver.h"

class SettingsStore;

// What the options dialog shows and stores: the naming mode for taken output names, the default
// extension and the clean-up switches with the column limit.
struct OptionsSettings {
    NamingMode namingMode = NamingMode::FindFreeNumber;
    std::string extension;
    bool deleteAllBlanks = false;
    bool deleteUpToColumn = false;
    std::string column;  // as typed, not checked
    bool collapseSpaceRuns = false;

    // Each switch reads as on exactly when the next Start acts on it, so that confirming an
    // untouched dialog never changes what a run does: DelAll and DelColumn count only as 1 and
    // DelAll wins over DelColumn, DelSpac3 counts as anything but 0. A stored mode other than 1
    // or 2 reads as FindFreeNumber.
    static OptionsSettings Read(const SettingsStore& store);
    // False when a value could not be stored; the others are stored all the same.
    bool Write(SettingsStore& store) const;
};
