#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

// The host file system as the program uses it: thin wrappers over the POSIX calls, with their
// results and errno. Every file the program opens, writes, renames or removes, every folder it
// lists or makes, every lock, link reading and access test goes through Current(), so that
// tests can put a file system of their own in its place and inject a full disk, a failing
// rename, a name taken at the last moment or a listing that breaks off, in-process.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const std::string& path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Pread(int fd, void* buffer, std::size_t size, off_t offset);
    virtual ssize_t Write(int fd, const void* bytes, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Stat(const std::string& path, struct stat& info);
    virtual int Lstat(const std::string& path, struct stat& info);
    virtual int Fstat(int fd, struct stat& info);
    // Gives `to` the file `from`, but only while no entry of that name exists (EEXIST else).
    virtual int RenameNoReplace(const std::string& from, const std::string& to);
    // Gives `to` the file `from`, replacing the entry of that name (never a link's target).
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    // A new file without a name in `folder` (O_TMPFILE), open for writing, for a file to be
    // called `forName` once complete; it vanishes when closed before LinkNoReplace names it.
    // -1 with EOPNOTSUPP where the file system or the kernel gives no such files.
    virtual int OpenUnnamed(const std::string& folder, const std::string& forName, mode_t mode);
    // Gives the file open as `fd` the name `to`, but only while no entry of that name exists
    // (EEXIST else).
    virtual int LinkNoReplace(int fd, const std::string& to);
    virtual int Mkdir(const std::string& path, mode_t mode);
    // flock(2), retried when a signal interrupts it.
    virtual int Flock(int fd, int operation);
    virtual ssize_t Readlink(const std::string& path, char* buffer, std::size_t size);
    virtual int Access(const std::string& path, int mode);
    // A listing of the folder open as `fd`, which it then owns (fdopendir); null on failure.
    virtual DIR* OpenListing(int fd);
    // The next entry; null at the end (errno 0) or on a read error (errno set).
    virtual const dirent* NextEntry(DIR* listing);
    virtual int CloseListing(DIR* listing);

    // The file system in use: the host's own, unless a test has put another in its place.
    static FileSystem& Current();

protected:
    FileSystem() = default;
    friend class FileSystemOverride;
};

// Puts a file system in place of the current one for its lifetime (tests only).
class FileSystemOverride {
public:
    explicit FileSystemOverride(FileSystem& replacement);
    ~FileSystemOverride();
    FileSystemOverride(const FileSystemOverride&) = delete;
    FileSystemOverride& operator=(const FileSystemOverride&) = delete;

private:
    FileSystem* previous_;
};
