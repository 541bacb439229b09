#include "ui/WordListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/TextFile.h"

namespace {

[[noreturn]] void ThrowIoError(int error, const char* operation, const std::string& path) {
    throw std::system_error(error, std::generic_category(), std::string(operation) + " " + path);
}

// The file a write should replace: the target of a symbolic link, so that the link stays.
std::string ResolveLinks(std::string hostPath) {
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
    ThrowIoError(ELOOP, "resolving", hostPath);
}

// A new file beside `target` that no one else uses, with the permissions the list should have:
// those of the old list, or what a newly created file gets.
std::string CreateTemporary(const std::string& target) {
    std::string path = target + ".XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        ThrowIoError(errno, "creating", target);
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    ::close(fd);
    return path;
}

// Gets the written bytes onto the disk before the rename makes them the list.
void SyncToDisk(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(errno, "opening", hostPath);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        ThrowIoError(error, "writing", hostPath);
}

}  // namespace

std::vector<std::string> WordListFile::Load(const std::string& hostPath) {
    std::vector<std::string> entries;
    TextReader reader;
    if (!reader.Open(hostPath)) {
        if (errno == ENOENT || errno == ENOTDIR)
            return entries;
        ThrowIoError(errno, "opening", hostPath);
    }
    std::array<char, kReadSize> buffer{};
    while (const std::size_t length = reader.ReadLine(buffer.data(), buffer.size())) {
        std::string entry(buffer.data(), length);
        if (const std::size_t newline = entry.find('\n'); newline != std::string::npos)
            entry.erase(newline);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void WordListFile::Save(const std::string& hostPath, const std::vector<std::string>& entries) {
    const std::string target = ResolveLinks(hostPath);
    // The rename would pass over the file's own protection, which an overwrite respects.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        ThrowIoError(errno, "writing", target);
    const std::string temporary = CreateTemporary(target);
    try {
        TextWriter writer;
        if (!writer.Open(temporary))
            ThrowIoError(errno, "creating", target);
        for (const std::string& entry : entries) {
            writer.Write(entry);
            writer.Write("\n", 1);
        }
        writer.Close();
        SyncToDisk(temporary);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            ThrowIoError(errno, "replacing", target);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}
