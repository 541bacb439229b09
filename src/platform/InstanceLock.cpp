#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/FileSystem.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A folder itself (not a link), owned by the user, whose `forbidden` permission bits are off.
bool IsOwnFolder(const std::string& folder, mode_t forbidden) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & forbidden) == 0;
}

// No one else may enter it.
bool IsPrivateFolder(const std::string& folder) {
    return IsOwnFolder(folder, 077);
}

}  // namespace

std::string InstanceLock::DefaultPath(const std::string& name, const std::string& ownFolder) {
    if (const std::string runtime = Environment("XDG_RUNTIME_DIR");
        runtime.starts_with('/') && IsPrivateFolder(runtime))
        return runtime + "/" + name + ".lock";
    std::string temp = Environment("TMPDIR");
    if (!temp.starts_with('/'))
        temp = "/tmp";
    const std::string folder = temp + "/" + name + "-" + std::to_string(::geteuid());
    FileSystem::Current().Mkdir(folder, 0700);
    if (IsPrivateFolder(folder))
        return folder + "/" + name + ".lock";
    // Others may read this one, but only its owner can make or hold a lock file in it.
    if (!ownFolder.starts_with('/'))
        return {};
    FileSystem::Current().Mkdir(ownFolder, 0700);
    return IsOwnFolder(ownFolder, 022) ? ownFolder + "/" + name + ".lock" : std::string();
}

InstanceLock::InstanceLock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without a lock file nobody can hold the lock either: run rather than never start.
        acquired_ = true;
        return;
    }
    const int locked = FileSystem::Current().Flock(fd, LOCK_EX | LOCK_NB);
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    acquired_ = true;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0)
        ::close(fd_);
}
