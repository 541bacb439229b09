#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// The file a write should replace: the end of a chain of symbolic links, so that the links stay
// (a dangling link names the file to create). Nothing, with errno ELOOP, for a loop of links.
std::optional<std::string> ResolveLinks(std::string hostPath) {
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(hostPath.c_str(), target.data(), target.size() - 1);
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

// Creates the folders of a path that ends in a slash, each private to the user.
void MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    }
}

// Creates a fresh file in `folder` (empty, or ending in a slash) for writing; -1 when none
// can be made.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& tempPath) {
    static std::atomic<unsigned> counter = 0;
    bool madeFolders = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "." + name + "." + std::to_string(::getpid()) + "." +
                   std::to_string(counter++) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno == ENOENT && !madeFolders) {
            MakeFolders(folder);
            madeFolders = true;
        } else if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

}  // namespace

bool ReadWholeFile(const std::string& hostPath, std::string& bytes) {
    bytes.clear();
    // Without blocking: a pipe at the path would otherwise wait for a writer forever.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return false;
    }
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

bool ReplaceWholeFile(const std::string& hostPath, std::string_view bytes) {
    const std::optional<std::string> resolved = ResolveLinks(hostPath);
    if (!resolved)
        return false;
    const std::string& target = *resolved;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);

    std::string tempPath;
    const int fd = CreateTemporary(folder, target.substr(folder.size()), tempPath);
    if (fd < 0)
        return false;
    struct stat old;
    if (::stat(target.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // The rename itself is durable once the folder is synced; a failure here loses nothing.
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
