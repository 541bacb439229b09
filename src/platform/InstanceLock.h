#pragma once

#include <string>

// Tells whether another copy of the program runs: an exclusive lock on a file in a folder of
// the user's own, held for the life of this object and released by the kernel if we crash.
class InstanceLock {
public:
    // "<folder>/<name>.lock" in a folder that only the user can enter: $XDG_RUNTIME_DIR when
    // it is such a folder, else "<name>-<uid>" in the temporary folder ($TMPDIR, else /tmp),
    // made private at the first start. A folder that another user owns, that others may
    // enter, or a link in its place, is never used: someone else could hold the lock there.
    // Then the lock lies in `ownFolder` (the settings folder, made 0700 if missing) as long as
    // the user owns it and no one else may write in it, so that the rule still holds. Empty
    // when no such folder can be had.
    static std::string DefaultPath(const std::string& name, const std::string& ownFolder);

    explicit InstanceLock(const std::string& lockPath);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False when another process holds the lock. A lock file that cannot be made at all
    // (no private folder, folder missing or not ours) counts as acquired, so the program
    // still starts.
    bool Acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
};
