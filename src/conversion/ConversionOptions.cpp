/*
 * Builds one run's options from the settings store: Read fetches the raw values and leaves their
 * meaning, including which switch wins, to FromSwitches.
 */
#include "conversion/ConversionOptions.h"

#include "settings/SettingsStore.h"

ConversionOptions ConversionOptions::FromSwitches(int delAll, int delColumn, std::int16_t column,
                                                  int delSpac3) {
    ConversionOptions options;
    if (delAll == 1) {
        options.leadingBlankMode = LeadingBlankMode::DeleteAll;
    } else if (delColumn == 1) {
        options.leadingBlankMode = LeadingBlankMode::DeleteUpToColumn;
    }
    // Copied in every mode, so it also holds a value under None or DeleteAll.
    options.columnLimit = column;
    options.collapseSpaceRuns = delSpac3 != 0;
    return options;
}

ConversionOptions ConversionOptions::Read(const SettingsStore& store) {
    return FromSwitches(store.Read(keys::kDelAll), store.Read(keys::kDelColumn),
                        store.Read(keys::kColumn), store.Read(keys::kDelSpac3));
}
