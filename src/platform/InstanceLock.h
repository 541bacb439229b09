#pragma once

#include <string>

// Tells whether another copy of the program runs: an exclusive lock on a file in the user's
// runtime folder, held for the life of this object and released by the kernel if we crash.
class InstanceLock {
public:
    // $XDG_RUNTIME_DIR, else the temporary folder, + "/<name>.lock".
    static std::string DefaultPath(const std::string& name);

    explicit InstanceLock(const std::string& lockPath);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False when another process holds the lock. A lock file that cannot be made at all
    // (folder missing or not ours) counts as acquired, so the program still starts.
    bool Acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
};
