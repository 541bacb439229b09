#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Ties drive letters to host folders. C: is the host root unless the settings say otherwise.
// Host paths are taken lexically: "//", "." and ".." are folded without asking the file system.
class DriveMap {
public:
    // Only C: = "/".
    DriveMap();
    // C: = "/" plus the entries of a settings section such as `D=/media/usb` (letters in either
    // case; entries that are not one letter, or not an absolute folder, are ignored).
    static DriveMap FromEntries(const std::vector<std::pair<std::string, std::string>>& entries);

    // Maps (or remaps) a drive; a letter outside A-Z or a folder that is not absolute is ignored.
    void Set(char letter, std::string hostFolder);
    // Drive letters in upper case, ascending.
    std::vector<char> Letters() const;
    // The host folder of a drive (no trailing slash except for "/"), if mapped.
    std::optional<std::string> HostFolder(char letter) const;
    // The drive whose host folder is the longest prefix of `hostPath` (whole components only),
    // and the rest of the path relative to that folder ("docs/a.txt"; empty for the folder
    // itself). A relative `hostPath` is never located.
    std::optional<std::pair<char, std::string>> Locate(const std::string& hostPath) const;

    // An absolute host path with "//", "." and ".." folded and no trailing slash ("/" stays);
    // empty for a relative path.
    static std::string NormalHostPath(const std::string& hostPath);

private:
    std::map<char, std::string> drives_;
};
