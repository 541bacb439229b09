#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DriveMap.h"

class FolderCache;

// A DOS view of the host file system: drive letters, backslashes and names that compare
// without regard to case. DOS paths look like C:\HOME\ALICE\READ.TXT.
//
// Resolution goes one component at a time: an entry of exactly that name wins, else the first
// entry (in byte order) that equals it ignoring ASCII case; a component that matches nothing
// keeps the name as given, and so do the components after it. Empty components (doubled or
// trailing backslashes) and "." are skipped; ".." goes back one component but never above the
// drive's folder. Folder contents are cached and kept up to date as the folder changes
// (FolderCache), so resolving many names in one large folder does not scan it over and over.
//
// Names that a DOS path cannot spell are kept out: a path with a slash or a NUL byte in a
// component resolves to nothing (a slash would reach past the drive's folder), and host
// entries whose names hold a backslash character are never listed (a run is told of them).
// Components that are not valid UTF-8 are read as Shift-JIS, whose second bytes may equal a
// backslash without being one (DosPathText).
class DosNamespace {
public:
    explicit DosNamespace(DriveMap drives);

    const DriveMap& Drives() const { return drives_; }

    // The host path that a DOS path names; empty when its drive is not mapped, the path is not
    // absolute (no "X:\") or a component holds a slash or a NUL byte.
    std::string ToHost(const std::string& dosPath) const;
    // The DOS path of a host path, spelled as the host spells it ("C:\home\alice"); a relative
    // path counts from the working folder. Empty when no drive holds it.
    std::string ToDos(const std::string& hostPath) const;
    // The process's working folder seen through the drive map, e.g. "C:\home\alice"
    // (no trailing backslash except for a root "C:\"). The first drive's root when the working
    // folder is gone or outside every drive.
    std::string CurrentFolder() const;

    // The three listings of a list box's directory-listing request, each sorted ignoring case.
    // A listing names a folder and a last component ("C:\DOCS\*.*", "C:\TEMP*.*"); a folder
    // that does not exist lists nothing. Hidden names start with a dot; symbolic links count as
    // what they point to. Drives: "[-c-]" per mapped drive.
    std::vector<std::string> ListDrives() const;
    // Folders of the folder part of `listing` ("C:\DOCS\*.*"): "[name]" for every non-hidden
    // subfolder whose name matches the listing's last component, and "[..]" except at a
    // drive's root (its mapped host folder).
    std::vector<std::string> ListFolders(const std::string& listing) const;
    // Read-write and read-only files (not hidden, not system) matching the last component.
    // A last component without wildcards names one file, found as ToHost finds it: the
    // listing then holds that file's host name or nothing, which makes it an existence test.
    std::vector<std::string> ListFiles(const std::string& listing) const;

    // The files of a run: as ListFiles, with the host folder they are in. A folder that does
    // not exist lists nothing; one that exists but cannot be read gives nothing, errno set.
    struct Listed {
        std::string hostFolder;
        std::vector<std::string> names;
        // Files that match but whose names hold a backslash character: no DOS path names them.
        std::vector<std::string> unspellable;
    };
    std::optional<Listed> ListRunFiles(const std::string& listing) const;

private:
    struct Listing {
        std::string hostFolder;
        bool atDriveRoot;
        std::string pattern;
    };
    // The existing host folder and the last component of a listing.
    std::optional<Listing> SplitListing(const std::string& listing) const;
    // The matching files of a split listing; nothing when its folder cannot be read.
    // Names that match but cannot be listed go to `unspellable` when it is given.
    std::optional<std::vector<std::string>> Files(
        const Listing& listing, std::vector<std::string>* unspellable = nullptr) const;
    // The entry of `folder` that `name` resolves to, if any.
    std::optional<std::string> Find(const std::string& hostFolder, const std::string& name) const;

    DriveMap drives_;
    std::shared_ptr<FolderCache> cache_;
};

// Matches a DOS wildcard pattern ("*", "?") against a name, ignoring ASCII case. As in DOS, a
// final ".*" also matches a name without a dot ("*.*" matches every name, "README.*" matches
// README) and a final "." also matches the end of a name without a dot ("*." matches README,
// not READ.ME).
bool WildcardMatch(const std::string& pattern, const std::string& name);
