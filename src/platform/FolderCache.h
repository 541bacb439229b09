#pragma once

#include <sys/types.h>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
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

// The entries of the last few host folders read, so that resolving many names in one large
// folder reads it once. A folder is read again when its inode or modification time changes.
// A folder whose time the kernel's clock has not yet passed can still change without a new
// time, so such a reading is used once and the folder is read again at the next request.
//
// A run that writes its outputs beside its inputs changes the folder before every lookup.
// There, a name with few letters is looked up by trying its spellings one by one, which costs
// far less than reading a large folder again.
class FolderCache {
public:
    explicit FolderCache(std::size_t capacity = 8);

    // The entries of a host folder; null when it is not a folder or cannot be read.
    std::shared_ptr<const FolderEntries> Entries(const std::string& hostFolder);
    // The first entry in byte order whose name equals `name` ignoring ASCII case.
    std::optional<std::string> FindNoCase(const std::string& hostFolder, std::string_view name);

private:
    struct Stamp {
        dev_t device;
        ino_t inode;
        struct timespec modified;
        bool operator==(const Stamp& other) const;
    };
    struct Reading {
        std::string hostFolder;
        Stamp stamp;
        bool settled;
        std::shared_ptr<const FolderEntries> entries;
    };
    using Readings = std::list<Reading>;

    // The reading of a folder, fresh or not; end() when there is none. Forgets the folder when
    // it is no longer a folder.
    Readings::iterator Look(const std::string& hostFolder, bool& fresh);
    std::shared_ptr<const FolderEntries> Read(const std::string& hostFolder);

    std::size_t capacity_;
    Readings readings_;  // most recently used first
};
