/*
 * Folds stored numbers into a mode and switches, and writes the same six keys back as 0, 1, a mode
 * number or text. Read starts from the struct's defaults, so an unknown mode leaves the default in
 * place.
 */
#include "naming/OptionsSettings.h"

#include <algorithm>
#include <iterator>

#include "settings/SettingsStore.h"

OptionsSettings OptionsSettings::Read(const SettingsStore& store) {
    OptionsSettings settings;
    switch (static_cast<NamingMode>(store.Read(keys::kNamingMode))) {
        case NamingMode::Ask:
            settings.namingMode = NamingMode::Ask;
            break;
        case NamingMode::Overwrite:
            settings.namingMode = NamingMode::Overwrite;
            break;
        default:
            break;
    }
    settings.extension = store.Read(keys::kShownExtension);
    settings.deleteAllBlanks = store.Read(keys::kDelAll) == 1;
    // With 1 stored under both keys, deleteAllBlanks comes out true and this one false, and a
    // later Write of that result stores 0 for kDelColumn.
    settings.deleteUpToColumn = !settings.deleteAllBlanks && store.Read(keys::kDelColumn) == 1;
    settings.column = store.Read(keys::kColumnText);
    settings.collapseSpaceRuns = store.Read(keys::kDelSpac3) != 0;
    return settings;
}

bool OptionsSettings::Write(SettingsStore& store) const {
    // Every value is tried, in this order, whichever fails.
    const bool written[] = {
        store.Write(keys::kDelAll, deleteAllBlanks ? 1 : 0),
        store.Write(keys::kDelColumn, deleteUpToColumn ? 1 : 0),
        store.Write(keys::kColumnText, column),
        store.Write(keys::kDelSpac3, collapseSpaceRuns ? 1 : 0),
        store.Write(keys::kShownExtension, extension),
        store.Write(keys::kNamingMode, static_cast<int>(namingMode)),
    };
    // The array is complete by now, so stopping at the first false skips no write.
    return std::all_of(std::begin(written), std::end(written), [](bool ok) { return ok; });
}
