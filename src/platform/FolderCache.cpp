/*
 * Keeps the entries of recently read host folders and answers listings and name lookups from them.
 * Entries and Find first ask Current for a reading that still holds, which applies queued inotify
 * notices and compares the folder's stamp; failing that, Read makes a new one. The readings share
 * one inotify descriptor, and the list order records use, so that the last is the one evicted.
 * Nothing here locks, so one cache must not be used from two threads at once. Iterators into the
 * list do not survive ApplyNotices, which may drop any reading.
 */
#include "platform/FolderCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/AnsiText.h"
#include "platform/FileSystem.h"
#include "platform/SettledTime.h"

namespace {

// Only changes to the set of names are asked for, not writes to files or changes of mode; Current
// catches a changed mode or owner of the folder through its stamp.
constexpr std::uint32_t kNoticeMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                      IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

std::string JoinHost(const std::string& folder, std::string_view name) {
    std::string path = folder;
    // The root already ends in a slash: "/" and "usr" give "/usr", not "//usr".
    if (path != "/")
        path += '/';
    path += name;
    return path;
}

EntryKind KindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

// The kind of an entry, links followed; nothing when it is gone. `name` counts from `folderFd`.
std::optional<EntryKind> KindAt(int folderFd, const char* name) {
    struct stat st {};
    if (fstatat(folderFd, name, &st, 0) == 0)
        return KindOf(st);
    if (fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EntryKind::Other;  // a dangling link
    return std::nullopt;
}

// The type given by the listing spares a stat for plain files and folders. Links must be followed,
// and some file systems report no type, so those two cases are looked up; an entry gone by then
// counts as Other.
EntryKind KindOf(int folderFd, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG:
            return EntryKind::File;
        case DT_DIR:
            return EntryKind::Folder;
        case DT_LNK:
        case DT_UNKNOWN:
            return KindAt(folderFd, entry.d_name).value_or(EntryKind::Other);
        default:
            return EntryKind::Other;
    }
}

template <typename Entries>
void EraseName(Entries& entries, std::string_view name) {
    if (const auto found = entries.find(name); found != entries.end())
        entries.erase(found);
}

}  // namespace

FolderCache::Stamp FolderCache::Stamp::Of(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_mode, st.st_uid, st.st_gid, st.st_mtim};
}

// The modification time is left out because each name created or removed changes it, which would
// discard readings that notices have already brought up to date.
bool FolderCache::Stamp::SameFolder(const Stamp& other) const {
    return device == other.device && inode == other.inode && mode == other.mode &&
           owner == other.owner && group == other.group;
}

bool FolderCache::Stamp::operator==(const Stamp& other) const {
    return SameFolder(other) && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

bool FolderCache::Order::operator()(const FolderEntry& a, const FolderEntry& b) const {
    return LessNoCase()(a.name, b.name);
}
bool FolderCache::Order::operator()(const FolderEntry& a, std::string_view b) const {
    return LessNoCase()(a.name, b);
}
bool FolderCache::Order::operator()(std::string_view a, const FolderEntry& b) const {
    return LessNoCase()(a, b.name);
}
// Names that differ only in case all compare equal to a NoCase key, so lower_bound with such a key
// lands on the first of them.
bool FolderCache::Order::operator()(const FolderEntry& a, NoCase b) const {
    return CompareNoCase(a.name, b.name) < 0;
}
bool FolderCache::Order::operator()(NoCase a, const FolderEntry& b) const {
    return CompareNoCase(a.name, b.name) < 0;
}

// Read puts the new reading in front and then evicts from the back; with a capacity of 0 it would
// evict the very reading it returns.
FolderCache::FolderCache(std::size_t capacity, FolderWatch watch)
    : capacity_(std::max<std::size_t>(capacity, 1)), watching_(watch) {}

FolderCache::~FolderCache() {
    if (notices_ >= 0)
        close(notices_);
}

std::shared_ptr<const FolderEntries> FolderCache::Entries(const std::string& hostFolder) {
    auto reading = Current(hostFolder);
    if (reading == readings_.end())
        reading = Read(hostFolder);
    if (reading == readings_.end())
        return nullptr;
    // The listing is a separate copy, so a caller may keep it while later notices change the set.
    // Apply drops only the cache's own pointer, and the copy is rebuilt here at the next request.
    if (!reading->listing)
        reading->listing =
            std::make_shared<const FolderEntries>(reading->entries.begin(), reading->entries.end());
    return reading->listing;
}

std::optional<std::string> FolderCache::Find(const std::string& hostFolder, std::string_view name) {
    auto reading = Current(hostFolder);
    if (reading == readings_.end()) {
        // An exact name needs no reading: the folders above a run's folder are never read.
        struct stat st {};
        // lstat does not follow links, so a dangling link is found by its name too.
        if (lstat(JoinHost(hostFolder, name).c_str(), &st) == 0)
            return std::string(name);
        reading = Read(hostFolder);
        if (reading == readings_.end())
            return std::nullopt;
    }
    const auto& entries = reading->entries;
    if (const auto exact = entries.find(name); exact != entries.end())
        return exact->name;
    // The position found may hold a different, later name, hence the comparison. With "README" and
    // "Readme" present, "readme" matches neither exactly and gives "README", since 'E' (0x45)
    // sorts before 'e' (0x65).
    const auto first = entries.lower_bound(NoCase{name});
    if (first == entries.end() || !EqualsNoCase(first->name, name))
        return std::nullopt;
    return first->name;
}

FolderCache::Readings::iterator FolderCache::Current(const std::string& hostFolder) {
    auto reading = std::find_if(readings_.begin(), readings_.end(),
                                [&](const Reading& r) { return r.hostFolder == hostFolder; });
    if (reading == readings_.end())
        return reading;
    if (reading->watch >= 0) {
        ApplyNotices();
        // The notices may have dropped it.
        reading = std::find_if(readings_.begin(), readings_.end(),
                               [&](const Reading& r) { return r.hostFolder == hostFolder; });
        if (reading == readings_.end())
            return reading;
    }
    // The path must still lead to the folder read, open to the same readers, and without
    // notices the folder must not have changed since.
    struct stat st {};
    // stat follows links, so a link now pointing to another folder shows as a different inode.
    // Without a watch, an unsettled reading fails here even when its stamp is equal.
    const bool same = stat(hostFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                      (reading->watch >= 0 ? reading->stamp.SameFolder(Stamp::Of(st))
                                           : reading->settled && reading->stamp == Stamp::Of(st));
    if (!same) {
        Forget(reading);
        return readings_.end();
    }
    // Moves the node to the front without copying its entries.
    readings_.splice(readings_.begin(), readings_, reading);
    return readings_.begin();
}

FolderCache::Readings::iterator FolderCache::Read(const std::string& hostFolder) {
    // Taken before the folder is opened, so that the modification time is judged against a moment
    // earlier than the whole reading.
    const timespec readStart = CoarseNow();
    // Old readings of this path go before Watch is called. inotify gives the same number for a
    // folder already watched, so forgetting them after that call could remove the watch the new
    // reading is to use.
    for (auto it = readings_.begin(); it != readings_.end();) {
        const auto next = std::next(it);
        if (it->hostFolder == hostFolder)
            Forget(it);
        it = next;
    }

    // The stamp is taken from the folder actually opened, and the watch set on it, before its
    // entries are read: a change during the reading then shows next time.
    FileSystem& fs = FileSystem::Current();
    const int fd = fs.Open(hostFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return readings_.end();
    struct stat st {};
    if (fs.Fstat(fd, st) != 0) {
        fs.Close(fd);
        return readings_.end();
    }
    Reading reading{hostFolder, Stamp::Of(st), TimeSettled(st.st_mtim, readStart), Watch(fd),
                    {},         nullptr};
    DIR* folder = fs.OpenListing(fd);
    if (folder == nullptr) {
        // The failed call did not take over `fd`.
        fs.Close(fd);
        return readings_.end();
    }
    for (;;) {
        const dirent* entry = fs.NextEntry(folder);
        if (entry == nullptr)
            break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            reading.entries.insert({std::string(name), KindOf(dirfd(folder), *entry)});
    }
    // A folder that fails half-way through is not taken for a smaller one.
    const bool failed = errno != 0;
    // This closes `fd` as well. errno had to be examined first, as closing may change it.
    fs.CloseListing(folder);
    readings_.push_front(std::move(reading));
    // The partial reading is put in the list before it is dropped so that Forget also releases its
    // watch.
    if (failed) {
        Forget(readings_.begin());
        return readings_.end();
    }
    // One reading was added, so dropping one restores the limit.
    if (readings_.size() > capacity_)
        Forget(std::prev(readings_.end()));
    return readings_.begin();
}

int FolderCache::Watch(int fd) {
    if (watching_ != FolderWatch::Notices)
        return -1;
    if (notices_ < 0) {
        notices_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notices_ < 0)
            return -1;
    }
    // Through the open folder, so that the watch is on the very folder being read.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // A failure gives -1, and this reading then relies on its stamp alone.
    return inotify_add_watch(notices_, self.c_str(), kNoticeMask);
}

// The number is saved before the erase destroys it, and the search runs after the erase so that
// the reading does not count itself as a remaining user.
void FolderCache::Forget(Readings::iterator reading) {
    const int watch = reading->watch;
    readings_.erase(reading);
    // Two paths to one folder share its watch.
    if (watch >= 0 && std::none_of(readings_.begin(), readings_.end(),
                                   [&](const Reading& r) { return r.watch == watch; }))
        inotify_rm_watch(notices_, watch);
}

void FolderCache::ForgetAll() {
    readings_.clear();
    // Closing the descriptor removes all its watches and discards what is queued; the next Watch
    // opens a new one.
    if (notices_ >= 0)
        close(notices_);
    notices_ = -1;
}

void FolderCache::ApplyNotices() {
    // The kernel writes whole inotify_event records here, and the alignment lets them be read in
    // place.
    alignas(inotify_event) char buffer[16 * 1024];
    while (notices_ >= 0) {
        const ssize_t got = read(notices_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Nothing left (EAGAIN); anything else leaves the readings in doubt.
            if (got == 0 || errno != EAGAIN)
                ForgetAll();
            return;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
            // The queue overflowed and notices were lost, so no watched reading can be relied on.
            if (notice->mask & IN_Q_OVERFLOW) {
                ForgetAll();
                return;
            }
            Apply(notice->wd, notice->mask, notice->len > 0 ? notice->name : "");
            // Records vary in length: `len` counts the name with its padding and is 0 for a notice
            // about the folder itself.
            at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
        }
    }
}

void FolderCache::Apply(int watch, unsigned mask, const char* name) {
    for (auto it = readings_.begin(); it != readings_.end();) {
        // Taken first because Forget erases the current node. The loop goes on after a match,
        // since readings under different paths may share the watch.
        const auto next = std::next(it);
        if (it->watch == watch) {
            if (mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                Forget(it);
            } else if (mask & (IN_DELETE | IN_MOVED_FROM)) {
                EraseName(it->entries, name);
                it->listing = nullptr;
            } else if (mask & (IN_CREATE | IN_MOVED_TO)) {
                // A name gone again already is left out: the notice of its going follows.
                const auto kind = KindAt(AT_FDCWD, JoinHost(it->hostFolder, name).c_str());
                // The name may be present already, read from the listing after the watch was set,
                // or replaced by a move. A set's insert would keep the old entry and its old kind,
                // so that one is removed first.
                EraseName(it->entries, name);
                if (kind)
                    it->entries.insert({name, *kind});
                it->listing = nullptr;
            }
        }
        it = next;
    }
}
