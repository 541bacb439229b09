/*
 * Turns a DOS listing into sorted host paths: the namespace finds the names and their folder, and
 * each name is joined to that folder after sorting.
 */
#include "run/RunInputs.h"

#include <algorithm>

#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"

std::optional<std::vector<std::string>> ListRunInputs(const DosNamespace& dos,
                                                      const std::string& listing) {
    const std::optional<DosNamespace::Listed> listed = dos.ListRunFiles(listing);
    if (!listed)
        return std::nullopt;
    std::vector<std::string> names = listed->names;
    // Names equal but for case keep the listing's order.
    std::stable_sort(names.begin(), names.end(), LessNoCase{});
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(listed->hostFolder == "/" ? "/" + name : listed->hostFolder + "/" + name);
    return paths;
}
