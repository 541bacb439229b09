#pragma once

#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "platform/FileSystem.h"

// Reads fail with EIO after the first `goodReads`, as on a failing disk, whichever thread reads.
class FailingReads final : public FileSystem {
public:
    explicit FailingReads(int goodReads) : goodReads_(goodReads), override_(*this) {}
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        if (goodReads_.fetch_sub(1) > 0)
            return FileSystem::Read(fd, buffer, size);
        errno = EIO;
        return -1;
    }
    ssize_t Pread(int fd, void* buffer, std::size_t size, off_t offset) override {
        if (goodReads_.fetch_sub(1) > 0)
            return FileSystem::Pread(fd, buffer, size, offset);
        errno = EIO;
        return -1;
    }

private:
    std::atomic<int> goodReads_;
    FileSystemOverride override_;
};
