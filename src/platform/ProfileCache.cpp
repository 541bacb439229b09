/*
 * Serves file texts from memory as long as a fresh stat of the path matches the stamp kept with
 * them. Read tries Cached first, then reads the file and passes the text to Keep if it may be
 * reused. The mutex guards the list alone and is not held while a file is read, so two threads may
 * read the same file at once.
 */
#include "platform/ProfileCache.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/SettledTime.h"
#include "platform/WholeFile.h"

namespace {

constexpr std::size_t kTexts = 8;

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool ProfileCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

ProfileCache& ProfileCache::Shared() {
    static ProfileCache cache;
    return cache;
}

std::error_code ProfileCache::Read(const std::string& hostPath, std::string& text) {
    const timespec readStart = CoarseNow();
    struct stat st {};
    const bool regular = ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // Taken before the bytes are read: should the file change in between, the stamp kept is
    // older than the text and is never met again.
    const Stamp stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    // A path that is missing or not a regular file skips the cache, and ReadWholeFile decides the
    // result.
    if (regular && Cached(hostPath, stamp, text))
        return {};
    if (const std::error_code error = ReadWholeFile(hostPath, text))
        return error;
    if (regular && TimeSettled(st.st_mtim, readStart) && TimeSettled(st.st_ctim, readStart) &&
        text.size() == static_cast<std::size_t>(st.st_size))
        Keep(hostPath, stamp, text);
    return {};
}

bool ProfileCache::Cached(const std::string& hostPath, const Stamp& stamp, std::string& text) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(texts_.begin(), texts_.end(),
                                    [&](const Text& t) { return t.hostPath == hostPath; });
    if (found == texts_.end() || !(found->stamp == stamp))
        return false;
    text = found->bytes;
    texts_.splice(texts_.begin(), texts_, found);
    return true;
}

void ProfileCache::Keep(const std::string& hostPath, const Stamp& stamp, const std::string& text) {
    std::lock_guard lock(mutex_);
    // Keeps one text per path, even when two threads both missed it.
    std::erase_if(texts_, [&](const Text& t) { return t.hostPath == hostPath; });
    texts_.push_front({hostPath, stamp, text});
    if (texts_.size() > kTexts)
        texts_.pop_back();
}
