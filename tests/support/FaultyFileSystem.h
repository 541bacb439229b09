#pragma once

#include <fcntl.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// The host's file system with faults on demand, in place of the current one while it lives.
// Each hook returns the errno to fail with, or 0 to let the call go through.
class FaultyFileSystem final : public FileSystem {
public:
    FaultyFileSystem() : override_(*this) {}

    // Before each open, with the path and the flags. A file opened without a name comes with
    // the folder followed by the name it is for, and O_CREAT.
    std::function<int(const std::string& path, int flags)> openFault;
    // After each open that went through, with the path.
    std::function<void(const std::string& path)> onOpened;
    // False: the file system has no unnamed files, as FAT or an old kernel.
    bool unnamedFiles = true;
    // Before each rename (new name or replacing), with both paths; may also change the folder,
    // e.g. to take the name at the last moment.
    std::function<int(const std::string& from, const std::string& to)> renameFault;
    // Writes succeed until `spaceLeft` bytes have been written, then fail with ENOSPC (a full
    // disk); with `onWrite`, each write is first handed to it.
    std::size_t spaceLeft = static_cast<std::size_t>(-1);
    std::function<void()> onWrite;

    // Every read of the file opened at this host path fails with `readError`.
    std::string readFailsFor;
    int readError = EIO;

    // Before each mkdir, readlink and access, with the path.
    std::function<int(const std::string& path)> mkdirFault;
    std::function<int(const std::string& path)> readlinkFault;
    std::function<int(const std::string& path, int mode)> accessFault;
    // Every flock fails with this errno, unless 0.
    int flockError = 0;
    // The listing of the folder opened at this host path breaks off after its first entry
    // with `listingError`.
    std::string listingFailsFor;
    int listingError = EIO;

    std::vector<std::string> renamedTo;

    int Open(const std::string& path, int flags, mode_t mode) override {
        if (const int error = openFault ? openFault(path, flags) : 0)
            return Fail(error);
        const int fd = FileSystem::Open(path, flags, mode);
        if (fd >= 0 && path == readFailsFor)
            failingReads_.insert(fd);
        if (fd >= 0 && !listingFailsFor.empty() &&
            (path == listingFailsFor || path == listingFailsFor + "/"))
            failingFolders_.insert(fd);
        if (fd >= 0 && onOpened)
            onOpened(path);
        return fd;
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        if (failingReads_.contains(fd))
            return Fail(readError);
        return FileSystem::Read(fd, buffer, size);
    }
    int Close(int fd) override {
        failingReads_.erase(fd);
        failingFolders_.erase(fd);
        return FileSystem::Close(fd);
    }
    int Mkdir(const std::string& path, mode_t mode) override {
        if (const int error = mkdirFault ? mkdirFault(path) : 0)
            return Fail(error);
        return FileSystem::Mkdir(path, mode);
    }
    ssize_t Readlink(const std::string& path, char* buffer, std::size_t size) override {
        if (const int error = readlinkFault ? readlinkFault(path) : 0)
            return Fail(error);
        return FileSystem::Readlink(path, buffer, size);
    }
    int Access(const std::string& path, int mode) override {
        if (const int error = accessFault ? accessFault(path, mode) : 0)
            return Fail(error);
        return FileSystem::Access(path, mode);
    }
    int Flock(int fd, int operation) override {
        if (flockError != 0)
            return Fail(flockError);
        return FileSystem::Flock(fd, operation);
    }
    DIR* OpenListing(int fd) override {
        const bool failing = failingFolders_.erase(fd) != 0;
        DIR* listing = FileSystem::OpenListing(fd);
        if (listing != nullptr && failing)
            entriesLeft_[listing] = 1;
        return listing;
    }
    const dirent* NextEntry(DIR* listing) override {
        if (const auto left = entriesLeft_.find(listing); left != entriesLeft_.end()) {
            if (left->second == 0) {
                errno = listingError;
                return nullptr;
            }
            --left->second;
        }
        return FileSystem::NextEntry(listing);
    }
    int CloseListing(DIR* listing) override {
        entriesLeft_.erase(listing);
        return FileSystem::CloseListing(listing);
    }
    int OpenUnnamed(const std::string& folder, const std::string& forName, mode_t mode) override {
        if (!unnamedFiles)
            return Fail(EOPNOTSUPP);
        if (const int error = openFault ? openFault(folder + forName, O_WRONLY | O_CREAT) : 0)
            return Fail(error);
        return FileSystem::OpenUnnamed(folder, forName, mode);
    }
    // Naming an unnamed file is its rename: `from` is its /proc path.
    int LinkNoReplace(int fd, const std::string& to) override {
        if (const int error =
                renameFault ? renameFault("/proc/self/fd/" + std::to_string(fd), to) : 0)
            return Fail(error);
        renamedTo.push_back(to);
        return FileSystem::LinkNoReplace(fd, to);
    }
    ssize_t Write(int fd, const void* bytes, std::size_t size) override {
        if (onWrite)
            onWrite();
        if (spaceLeft == 0)
            return Fail(ENOSPC);
        const std::size_t allowed = size < spaceLeft ? size : spaceLeft;
        const ssize_t put = FileSystem::Write(fd, bytes, allowed);
        if (put > 0)
            spaceLeft -= static_cast<std::size_t>(put);
        return put;
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override {
        if (const int error = renameFault ? renameFault(from, to) : 0)
            return Fail(error);
        renamedTo.push_back(to);
        return FileSystem::RenameNoReplace(from, to);
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (const int error = renameFault ? renameFault(from, to) : 0)
            return Fail(error);
        renamedTo.push_back(to);
        return FileSystem::Rename(from, to);
    }

private:
    static int Fail(int error) {
        errno = error;
        return -1;
    }

    std::set<int> failingReads_;
    std::set<int> failingFolders_;
    std::map<DIR*, int> entriesLeft_;  // of a listing that breaks off
    FileSystemOverride override_;
};
