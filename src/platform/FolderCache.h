#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <cstddef>
#include <ctime>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a folder entry is once symbolic links are followed. Other covers devices, sockets,
// pipes and dangling links: the "system files" of a DOS listing.
enum class EntryKind { File, Folder, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind;
};

// Sorted ignoring case (LessNoCase), so names equal but for case sit together in byte order.
using FolderEntries = std::vector<FolderEntry>;

// How a folder's reading is kept true: by the kernel's notices of each name created, removed
// or moved in the folder (inotify), or by the folder's inode and modification time alone, which
// can only tell that something changed and so makes a changed folder be read again.
enum class FolderWatch { Notices, StampOnly };

// The entries of the last few host folders read, so that resolving many names in one large
// folder reads it once. With notices (the default, where the kernel gives them) a reading
// follows every change to the folder, the run's own outputs and other programs' files alike,
// and stays in use however often the folder changes. A reading is dropped when the folder's
// path leads to another folder, when the folder goes, and when notices were lost.
//
// With the stamp alone, a folder is read again when its inode or modification time changes.
// A folder whose time the kernel's clock has not yet passed can still change without a new
// time, so such a reading is used once and the folder is read again at the next request.
class FolderCache {
public:
    explicit FolderCache(std::size_t capacity = 8, FolderWatch watch = FolderWatch::Notices);
    FolderCache(const FolderCache&) = delete;
    FolderCache& operator=(const FolderCache&) = delete;
    ~FolderCache();

    // The entries of a host folder; null when it is not a folder or cannot be read.
    std::shared_ptr<const FolderEntries> Entries(const std::string& hostFolder);
    // The entry that `name` stands for in a host folder: one of exactly that name, else the
    // first in byte order whose name equals it ignoring ASCII case.
    std::optional<std::string> Find(const std::string& hostFolder, std::string_view name);

private:
    // The folder and who may read it (a folder made unreadable is no longer listed), and its
    // modification time, which only the stamp alone relies on.
    struct Stamp {
        dev_t device;
        ino_t inode;
        mode_t mode;
        uid_t owner;
        gid_t group;
        struct timespec modified;
        static Stamp Of(const struct stat& st);
        bool SameFolder(const Stamp& other) const;
        bool operator==(const Stamp& other) const;
    };
    // Ignoring case first, then by bytes; a NoCase key finds the first of a name's twins.
    struct NoCase {
        std::string_view name;
    };
    struct Order {
        using is_transparent = void;
        bool operator()(const FolderEntry& a, const FolderEntry& b) const;
        bool operator()(const FolderEntry& a, std::string_view b) const;
        bool operator()(std::string_view a, const FolderEntry& b) const;
        bool operator()(const FolderEntry& a, NoCase b) const;
        bool operator()(NoCase a, const FolderEntry& b) const;
    };
    struct Reading {
        std::string hostFolder;
        Stamp stamp;
        bool settled;
        int watch;  // inotify watch, -1 when the stamp alone keeps the reading
        std::set<FolderEntry, Order> entries;
        // The entries as a listing, made when asked for after a change.
        std::shared_ptr<const FolderEntries> listing;
    };
    using Readings = std::list<Reading>;

    // The reading of a folder, brought up to date, if it can still be trusted; end() if not.
    Readings::iterator Current(const std::string& hostFolder);
    // Reads a folder afresh; end() when it cannot be read.
    Readings::iterator Read(const std::string& hostFolder);
    void Forget(Readings::iterator reading);
    void ForgetAll();

    // Applies the notices the kernel has queued to the readings they concern.
    void ApplyNotices();
    void Apply(int watch, unsigned mask, const char* name);
    // A watch on the folder open as `fd`, -1 when notices cannot be had.
    int Watch(int fd);

    std::size_t capacity_;
    FolderWatch watching_;
    int notices_ = -1;
    Readings readings_;  // most recently used first
};
