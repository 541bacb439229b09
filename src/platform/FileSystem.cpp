/*
 * Passes file operations straight to the POSIX calls and keeps the pointer that decides which
 * FileSystem object serves them. Callers fetch the object through Current(); a FileSystemOverride
 * swaps the pointer for its lifetime. Results and errno reach the caller as the system left them,
 * except where a call is retried, has a fallback or has its errno translated.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

class HostFileSystem final : public FileSystem {};

HostFileSystem hostFileSystem;
// A plain pointer without a lock, so an override must not be set up or ended while another thread
// calls Current().
FileSystem* current = &hostFileSystem;

}  // namespace

int FileSystem::Open(const std::string& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Unlike Open and Flock, this does not retry: short counts and EINTR are the caller's to handle,
// as they are for Pread and Write.
ssize_t FileSystem::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::Pread(int fd, void* buffer, std::size_t size, off_t offset) {
    return ::pread(fd, buffer, size, offset);
}

ssize_t FileSystem::Write(int fd, const void* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}

int FileSystem::Fsync(int fd) {
    return ::fsync(fd);
}

int FileSystem::Close(int fd) {
    return ::close(fd);
}

int FileSystem::Stat(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info);
}

int FileSystem::Lstat(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info);
}

int FileSystem::Fstat(int fd, struct stat& info) {
    return ::fstat(fd, &info);
}

int FileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL and ENOSYS mean the flag or the call is not supported, so the next way is tried.
    // Other errors, EEXIST among them, are final answers.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without the flag: a hard link is made only where no entry is, just as
    // atomically, and then the old name goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return -1;
    // Nor hard links (FAT): the name is tested first, which leaves a moment for a race.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

int FileSystem::OpenUnnamed(const std::string& folder, const std::string&, mode_t mode) {
    // The file is named through /proc, which must be there to name it; looked for once.
    static const bool named = ::access("/proc/self/fd", X_OK) == 0;
    // The answer of the first call is kept for the life of the process.
    if (!named) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = Open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // A kernel without O_TMPFILE takes it for O_DIRECTORY and refuses to write a folder.
    if (fd < 0 && (errno == EISDIR || errno == EINVAL))
        errno = EOPNOTSUPP;
    return fd;
}

int FileSystem::LinkNoReplace(int fd, const std::string& to) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // The /proc entry is a symbolic link to the open file; without AT_SYMLINK_FOLLOW the link
    // itself would be the source, not the file.
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW);
}

int FileSystem::Mkdir(const std::string& path, mode_t mode) {
    return ::mkdir(path.c_str(), mode);
}

int FileSystem::Flock(int fd, int operation) {
    int locked;
    do {
        locked = ::flock(fd, operation);
    } while (locked != 0 && errno == EINTR);
    return locked;
}

ssize_t FileSystem::Readlink(const std::string& path, char* buffer, std::size_t size) {
    return ::readlink(path.c_str(), buffer, size);
}

int FileSystem::Access(const std::string& path, int mode) {
    return ::access(path.c_str(), mode);
}

DIR* FileSystem::OpenListing(int fd) {
    // On success the stream owns `fd`, and CloseListing closes both; on failure `fd` is still the
    // caller's to close.
    return ::fdopendir(fd);
}

const dirent* FileSystem::NextEntry(DIR* listing) {
    // readdir returns null both at the end and on an error and leaves errno alone at the end, so a
    // stale value would look like a failure.
    errno = 0;
    return ::readdir(listing);
}

int FileSystem::CloseListing(DIR* listing) {
    return ::closedir(listing);
}

FileSystem& FileSystem::Current() {
    return *current;
}

// Remembering the previous pointer lets overrides nest, provided they end in the reverse order of
// their making.
FileSystemOverride::FileSystemOverride(FileSystem& replacement) : previous_(current) {
    current = &replacement;
}

FileSystemOverride::~FileSystemOverride() {
    current = previous_;
}
