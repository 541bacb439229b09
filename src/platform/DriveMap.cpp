/*
 * Keeps a table from upper-case drive letters to absolute host folders and answers lookups in both
 * directions. Set normalises the letter and the folder before storing them, and Locate puts its
 * path through the same NormalHostPath, so plain string comparison is enough to match the two.
 */
#include "platform/DriveMap.h"

#include <vector>

namespace {

std::optional<char> DriveLetter(char letter) {
    if (letter >= 'a' && letter <= 'z')
        return static_cast<char>(letter - 'a' + 'A');
    if (letter >= 'A' && letter <= 'Z')
        return letter;
    return std::nullopt;
}

}  // namespace

DriveMap::DriveMap() : drives_{{'C', std::string("/")}} {}

DriveMap DriveMap::FromEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Entries are applied over the default C:, in order: a valid entry for C replaces "/", and of
    // two valid entries for one letter the later wins.
    DriveMap map;
    for (const auto& [key, folder] : entries) {
        if (key.size() == 1)
            map.Set(key[0], folder);
    }
    return map;
}

void DriveMap::Set(char letter, std::string hostFolder) {
    const auto drive = DriveLetter(letter);
    std::string folder = NormalHostPath(hostFolder);
    if (drive && !folder.empty())
        drives_[*drive] = std::move(folder);
}

std::vector<char> DriveMap::Letters() const {
    std::vector<char> letters;
    for (const auto& entry : drives_)
        letters.push_back(entry.first);
    return letters;
}

std::optional<std::string> DriveMap::HostFolder(char letter) const {
    const auto drive = DriveLetter(letter);
    if (!drive)
        return std::nullopt;
    const auto found = drives_.find(*drive);
    if (found == drives_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::pair<char, std::string>> DriveMap::Locate(const std::string& hostPath) const {
    const std::string path = NormalHostPath(hostPath);
    if (path.empty())
        return std::nullopt;
    std::optional<std::pair<char, std::string>> best;
    std::size_t bestLength = 0;
    for (const auto& [letter, folder] : drives_) {
        std::string rest;
        // The root needs its own branch, as its slash is already the separator that the general
        // case looks for after the folder.
        if (folder == "/") {
            rest = path.substr(1);
        } else if (path == folder) {
            rest.clear();
        } else if (path.starts_with(folder) && path[folder.size()] == '/') {
            rest = path.substr(folder.size() + 1);
        } else {
            continue;
        }
        // Ties go to the lower letter, which the map visits first.
        if (!best || folder.size() > bestLength) {
            best = std::make_pair(letter, std::move(rest));
            bestLength = folder.size();
        }
    }
    return best;
}

std::string DriveMap::NormalHostPath(const std::string& hostPath) {
    if (hostPath.empty() || hostPath[0] != '/')
        return {};
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= hostPath.size()) {
        std::size_t end = hostPath.find('/', start);
        if (end == std::string::npos)
            end = hostPath.size();
        const std::string part = hostPath.substr(start, end - start);
        // A ".." with nothing left to drop is ignored, so the path stays at the root:
        // "/../a/./b/../c/" becomes "/a/c".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (parts.empty())
        return "/";
    std::string normal;
    for (const auto& part : parts)
        normal += "/" + part;
    return normal;
}
