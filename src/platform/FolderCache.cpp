#include "platform/FolderCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/AnsiText.h"

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The kernel stamps changes with its coarse clock (it advances by ticks of a few
// milliseconds), so a change can only keep a folder's time while that clock still shows it.
// Once the coarse clock has passed the time, every later change gets a later one. File systems
// that keep whole seconds (FAT even two) hold a time for up to two seconds.
bool Settled(const timespec& modified, const timespec& coarseNow) {
    if (modified.tv_nsec == 0)
        return Nanoseconds(coarseNow) - Nanoseconds(modified) >= 2'000'000'000;
    return Nanoseconds(modified) < Nanoseconds(coarseNow);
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
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder);
        if (entry == nullptr)
            break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            entries->push_back({std::string(name), KindOf(dirfd(folder), *entry)});
    }
    // A folder that fails half-way through is not taken for a smaller one.
    const bool failed = errno != 0;
    closedir(folder);
    if (failed)
        return nullptr;
    std::sort(entries->begin(), entries->end(), [](const FolderEntry& a, const FolderEntry& b) {
        return LessNoCase()(a.name, b.name);
    });
    return entries;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The spellings of `name` that differ only in the case of a-z, in byte order; none when there
// are more than `limit`.
std::vector<std::string> Spellings(std::string_view name, std::size_t limit) {
    std::vector<std::size_t> letters;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsAsciiLetter(name[i]))
            letters.push_back(i);
    }
    const std::size_t n = letters.size();
    if (n >= 16 || (std::size_t{1} << n) > limit)
        return {};
    std::vector<std::string> spellings;
    for (std::size_t mask = 0; mask < (std::size_t{1} << n); ++mask) {
        std::string spelling(name);
        // The first letter takes the highest bit, and upper case sorts before lower case.
        for (std::size_t k = 0; k < n; ++k) {
            char& c = spelling[letters[k]];
            const bool lower = (mask >> (n - 1 - k)) & 1;
            c = lower ? static_cast<char>(AnsiUpperChar(c) - 'A' + 'a') : AnsiUpperChar(c);
        }
        spellings.push_back(std::move(spelling));
    }
    return spellings;
}

std::optional<std::string> FirstExisting(const std::string& hostFolder,
                                         const std::vector<std::string>& spellings) {
    const int fd = open(hostFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> first;
    for (const auto& spelling : spellings) {
        struct stat st {};
        if (fstatat(fd, spelling.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            first = spelling;
            break;
        }
    }
    close(fd);
    return first;
}

}  // namespace

bool FolderCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FolderCache::FolderCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

FolderCache::Readings::iterator FolderCache::Look(const std::string& hostFolder, bool& fresh) {
    fresh = false;
    const auto cached = std::find_if(readings_.begin(), readings_.end(),
                                     [&](const Reading& r) { return r.hostFolder == hostFolder; });
    struct stat st {};
    if (stat(hostFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (cached != readings_.end())
            readings_.erase(cached);
        return readings_.end();
    }
    if (cached == readings_.end())
        return cached;
    fresh = cached->settled && cached->stamp == Stamp{st.st_dev, st.st_ino, st.st_mtim};
    readings_.splice(readings_.begin(), readings_, cached);
    return cached;
}

std::shared_ptr<const FolderEntries> FolderCache::Read(const std::string& hostFolder) {
    timespec readStart{};
    clock_gettime(CLOCK_REALTIME_COARSE, &readStart);
    std::erase_if(readings_, [&](const Reading& r) { return r.hostFolder == hostFolder; });

    // The stamp is taken from the folder actually opened, before its entries are read, so a
    // change during the reading shows as a new stamp next time.
    const int fd = open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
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

std::shared_ptr<const FolderEntries> FolderCache::Entries(const std::string& hostFolder) {
    bool fresh = false;
    const auto cached = Look(hostFolder, fresh);
    if (fresh)
        return cached->entries;
    return Read(hostFolder);
}

std::optional<std::string> FolderCache::FindNoCase(const std::string& hostFolder,
                                                   std::string_view name) {
    bool fresh = false;
    const auto cached = Look(hostFolder, fresh);
    if (!fresh && cached != readings_.end()) {
        // Trying a spelling costs about as much as reading a few entries.
        const auto spellings = Spellings(name, cached->entries->size() / 4);
        if (!spellings.empty())
            return FirstExisting(hostFolder, spellings);
    }
    const auto entries = fresh ? cached->entries : Read(hostFolder);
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
