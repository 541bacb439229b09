#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DriveMap.h"

// A DOS view of the host file system: drive letters, backslashes and names that compare
// without regard to case. DOS paths look like C:\HOME\ALICE\READ.TXT.
//
// Resolution goes one component at a time: an entry of exactly that name wins, else the first
// entry (in byte order) that equals it ignoring ASCII case; a last component that matches
// nothing keeps the name as given. Folder contents are cached and re-read when the folder's
// modification time changes, so resolving many names in one large folder does not scan it
// over and over.
class DosNamespace {
public:
    explicit DosNamespace(DriveMap drives);

    const DriveMap& Drives() const { return drives_; }

    // The host path that a DOS path names; empty when its drive is not mapped or the path is
    // not absolute (no "X:\").
    std::string ToHost(const std::string& dosPath) const;
    // The DOS path of a host path, spelled as the host spells it ("C:\home\alice").
    std::string ToDos(const std::string& hostPath) const;
    // The process's working folder seen through the drive map, e.g. "C:\home\alice"
    // (no trailing backslash except for a root "C:\").
    std::string CurrentFolder() const;

    // The three listings of a list box's directory-listing request, each sorted ignoring case.
    // Drives: "[-c-]" per mapped drive.
    std::vector<std::string> ListDrives() const;
    // Folders of the folder part of `dosSpec` ("C:\DOCS\*.*"): "[name]" for every non-hidden
    // subfolder whose name matches the spec's last component, and "[..]" except at a root.
    std::vector<std::string> ListFolders(const std::string& dosSpec) const;
    // Read-write and read-only files (not hidden, not system) matching the last component.
    std::vector<std::string> ListFiles(const std::string& dosSpec) const;

private:
    DriveMap drives_;
    struct Cache;
    std::shared_ptr<Cache> cache_;
};

// Matches a DOS wildcard pattern ("*", "?") against a name, ignoring ASCII case; "*.*" matches
// every name.
bool WildcardMatch(const std::string& pattern, const std::string& name);
