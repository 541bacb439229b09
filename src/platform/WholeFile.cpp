#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/FileRefusal.h"
#include "platform/FileSystem.h"
#include "platform/IoError.h"
#include "platform/TemporaryFiles.h"
#include "platform/Translation.h"

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Closes a descriptor when it goes, keeping errno as it was.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Reset(-1); }

    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }
    void Reset(int fd) {
        if (fd_ >= 0) {
            const int error = errno;
            FileSystem::Current().Close(fd_);
            errno = error;
        }
        fd_ = fd;
    }

private:
    int fd_;
};

// Folders are refused as such; pipes, sockets and devices as no regular file.
std::error_code KindError(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return {EISDIR, std::generic_category()};
    if (!S_ISREG(info.st_mode))
        return FileRefusal::NotRegularFile;
    if (static_cast<std::size_t>(info.st_size) > kMaxWholeFile)
        return FileRefusal::TooLarge;
    return {};
}

// Opens for reading without waiting on a pipe; only a regular file of at most kMaxWholeFile.
std::error_code OpenRegular(const std::string& hostPath, int flags, Descriptor& fd) {
    FileSystem& fs = FileSystem::Current();
    fd.Reset(fs.Open(hostPath, flags | O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.Get() < 0)
        return LastError();
    struct stat info {};
    if (fs.Fstat(fd.Get(), info) != 0)
        return LastError();
    return KindError(info);
}

// Reads an open file to its end, refusing it once it has grown past kMaxWholeFile.
std::error_code ReadAll(int fd, std::string& bytes) {
    bytes.clear();
    std::array<char, 16384> chunk{};
    for (;;) {
        const ssize_t got = FileSystem::Current().Read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return LastError();
        if (got == 0)
            return {};
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxWholeFile)
            return FileRefusal::TooLarge;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = FileSystem::Current().Write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put == 0)
            errno = ENOSPC;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// The file a write should change: the end of a chain of symbolic links, so that the links stay
// (a dangling link names the file to create). Nothing, with errno ELOOP for a loop of links or
// the reason a link could not be read.
std::optional<std::string> ResolveLinks(std::string hostPath) {
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        std::array<char, 4096> target{};
        const ssize_t length =
            FileSystem::Current().Readlink(hostPath, target.data(), target.size() - 1);
        // Not a link, or no file: the chain ends here. Any other failure is the write's.
        if (length < 0 && errno != EINVAL && errno != ENOENT)
            return std::nullopt;
        if (length <= 0)
            return hostPath;
        std::string link(target.data(), static_cast<std::size_t>(length));
        const std::size_t slash = hostPath.rfind('/');
        if (link.front() != '/' && slash != std::string::npos)
            link.insert(0, hostPath, 0, slash + 1);
        hostPath = std::move(link);
    }
    errno = ELOOP;
    return std::nullopt;
}

// Creates the folders of a path that ends in a slash, each private to the user; the reason
// the first could not be made, when one could not.
std::error_code MakeFolders(const std::string& folder) {
    std::error_code failed;
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        if (FileSystem::Current().Mkdir(folder.substr(0, slash), 0700) != 0 && errno != EEXIST &&
            !failed)
            failed = LastError();
    }
    return failed;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens and locks the file at `target` (creating it empty when there is none), and makes sure
// that the file locked is still the one at the name: another writer may have renamed its new
// file over it while this one waited.
std::error_code LockTarget(const std::string& target, const std::string& folder, Descriptor& fd) {
    bool madeFolders = false;
    std::error_code folders;
    for (;;) {
        // No link is followed here: the chain was resolved, a link made since then is refused.
        std::error_code error = OpenRegular(target, O_NOFOLLOW, fd);
        if (error == std::errc::no_such_file_or_directory)
            error = OpenRegular(target, O_NOFOLLOW | O_CREAT | O_EXCL, fd);
        if (error == std::errc::no_such_file_or_directory && !madeFolders) {
            folders = MakeFolders(folder);
            madeFolders = true;
            continue;
        }
        // The file is missing because its folder could not be made: that is the reason.
        if (error == std::errc::no_such_file_or_directory && folders)
            return folders;
        if (error == std::errc::file_exists)
            continue;
        if (error == std::errc::too_many_symbolic_link_levels)
            return FileRefusal::NotRegularFile;
        if (error)
            return error;
        if (FileSystem::Current().Flock(fd.Get(), LOCK_EX) != 0)
            return LastError();
        struct stat held {};
        struct stat named {};
        if (FileSystem::Current().Fstat(fd.Get(), held) != 0)
            return LastError();
        if (FileSystem::Current().Lstat(target, named) == 0 && SameFile(held, named))
            return {};
    }
}

// Creates a fresh hidden file in `folder` (empty, or ending in a slash) for writing; -1 when
// none can be made.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& tempPath) {
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "." + name + "." + std::to_string(::getpid()) + "." +
                   std::to_string(counter++) + ".tmp";
        const int fd =
            FileSystem::Current().Open(tempPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes the bytes to a temporary file with the locked file's permission bits and renames it
// over `target`.
std::error_code PutInPlace(const std::string& target, const std::string& folder, int lockedFd,
                           std::string_view bytes) {
    FileSystem& fs = FileSystem::Current();
    std::string tempPath;
    Descriptor temp(CreateTemporary(folder, target.substr(folder.size()), tempPath));
    if (temp.Get() < 0)
        return LastError();
    const int slot = temporary_files::Register(tempPath);
    struct stat old {};
    if (fs.Fstat(lockedFd, old) == 0)
        ::fchmod(temp.Get(), old.st_mode & 07777);
    const bool written = WriteAll(temp.Get(), bytes) && fs.Fsync(temp.Get()) == 0;
    std::error_code error = written ? std::error_code() : LastError();
    if (fs.Close(temp.Release()) != 0 && !error)
        error = LastError();
    if (!error && fs.Rename(tempPath, target) != 0)
        error = LastError();
    if (error)
        fs.Unlink(tempPath);
    temporary_files::Forget(slot);
    if (error)
        return error;
    // The rename itself is durable once the folder is synced; a failure here loses nothing.
    const Descriptor dir(
        fs.Open(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (dir.Get() >= 0)
        fs.Fsync(dir.Get());
    return {};
}

}  // namespace

std::error_code ReadWholeFile(const std::string& hostPath, std::string& bytes) {
    bytes.clear();
    Descriptor fd;
    if (const std::error_code error = OpenRegular(hostPath, 0, fd))
        return error;
    const std::error_code error = ReadAll(fd.Get(), bytes);
    if (error.category() != FileRefusalCategory() && error)
        ThrowIoError(error, translation::Mark("reading %1"), hostPath);
    return error;
}

std::error_code CheckWholeFile(const std::string& hostPath) {
    Descriptor fd;
    return OpenRegular(hostPath, 0, fd);
}

std::error_code UpdateWholeFile(
    const std::string& hostPath,
    const std::function<std::optional<std::string>(const std::string& old)>& change) {
    const std::optional<std::string> resolved = ResolveLinks(hostPath);
    if (!resolved)
        return LastError();
    const std::string& target = *resolved;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);

    Descriptor locked;
    if (const std::error_code error = LockTarget(target, folder, locked))
        return error;
    std::string old;
    if (const std::error_code error = ReadAll(locked.Get(), old))
        return error;
    const std::optional<std::string> updated = change(old);
    if (!updated)
        return {};
    // The lock is let go when `locked` closes, after the rename.
    return PutInPlace(target, folder, locked.Get(), *updated);
}

std::error_code ReplaceWholeFile(const std::string& hostPath, std::string_view bytes) {
    return UpdateWholeFile(hostPath, [bytes](const std::string&) { return std::string(bytes); });
}
