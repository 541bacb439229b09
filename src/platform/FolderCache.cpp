#include "platform/FolderCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "platform/AnsiText.h"

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// File times advance by clock ticks (a few milliseconds), or by whole seconds on file systems
// that keep no fraction (FAT even by two). A change within the same tick keeps the time.
bool Settled(const timespec& modified, const timespec& readStart) {
    const std::int64_t tick = modified.tv_nsec == 0 ? 2'000'000'000 : 20'000'000;
    return Nanoseconds(readStart) - Nanoseconds(modified) >= tick;
}

EntryKind KindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

EntryKind KindOf(int folderFd, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG:
            return EntryKind::File;
        case DT_DIR:
            return EntryKind::Folder;
        case DT_LNK:
        case DT_UNKNOWN: {
            struct stat st {};
            if (fstatat(folderFd, entry.d_name, &st, 0) != 0)
                return EntryKind::Other;
            return KindOf(st);
        }
        default:
            return EntryKind::Other;
    }
}

std::shared_ptr<FolderEntries> ReadFolder(int folderFd) {
    DIR* folder = fdopendir(folderFd);
    if (folder == nullptr) {
        close(folderFd);
        return nullptr;
    }
    auto entries = std::make_shared<FolderEntries>();
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        entries->push_back({std::string(name), KindOf(dirfd(folder), *entry)});
    }
    closedir(folder);
    std::sort(entries->begin(), entries->end(), [](const FolderEntry& a, const FolderEntry& b) {
        return LessNoCase()(a.name, b.name);
    });
    return entries;
}

}  // namespace

bool FolderCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FolderCache::FolderCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

std::shared_ptr<const FolderEntries> FolderCache::Entries(const std::string& hostFolder) {
    timespec readStart{};
    clock_gettime(CLOCK_REALTIME, &readStart);
    const auto cached = std::find_if(readings_.begin(), readings_.end(),
                                     [&](const Reading& r) { return r.hostFolder == hostFolder; });

    struct stat st {};
    if (stat(hostFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (cached != readings_.end())
            readings_.erase(cached);
        return nullptr;
    }
    if (cached != readings_.end() && cached->settled &&
        cached->stamp == Stamp{st.st_dev, st.st_ino, st.st_mtim}) {
        readings_.splice(readings_.begin(), readings_, cached);
        return cached->entries;
    }
    if (cached != readings_.end())
        readings_.erase(cached);

    // The stamp is taken from the folder actually opened, before its entries are read, so a
    // change during the reading shows as a new stamp next time.
    const int fd = open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (fstat(fd, &st) != 0) {
        close(fd);
        return nullptr;
    }
    const Stamp stamp{st.st_dev, st.st_ino, st.st_mtim};
    std::shared_ptr<const FolderEntries> entries = ReadFolder(fd);
    if (!entries)
        return nullptr;

    readings_.push_front({hostFolder, stamp, Settled(stamp.modified, readStart), entries});
    if (readings_.size() > capacity_)
        readings_.pop_back();
    return entries;
}

std::optional<std::string> FolderCache::FindNoCase(const std::string& hostFolder,
                                                   std::string_view name) {
    const auto entries = Entries(hostFolder);
    if (!entries)
        return std::nullopt;
    const auto first = std::lower_bound(entries->begin(), entries->end(), name,
                                        [](const FolderEntry& entry, std::string_view key) {
                                            return CompareNoCase(entry.name, key) < 0;
                                        });
    if (first == entries->end() || !EqualsNoCase(first->name, name))
        return std::nullopt;
    return first->name;
}
