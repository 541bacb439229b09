#pragma once

#include <sys/types.h>
#include <ctime>
#include <list>
#include <mutex>
#include <string>
#include <system_error>

// The texts of the last few profile files read, each with the stamp of the file it came from
// (device, inode, size, modification and change times), so that asking for values of a file
// that has not changed costs one stat instead of opening and reading it. A text is kept only
// once the file's times are settled (see SettledTime.h): a change made later always shows as
// a new stamp, so every read still sees the file as it is at that moment.
class ProfileCache {
public:
    static ProfileCache& Shared();

    // As ReadWholeFile (WholeFile.h): the text, or the reason the file could not be opened;
    // a read error on the open file throws std::system_error.
    std::error_code Read(const std::string& hostPath, std::string& text);

private:
    struct Stamp {
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
        timespec changed;
        bool operator==(const Stamp& other) const;
    };
    struct Text {
        std::string hostPath;
        Stamp stamp;
        std::string bytes;
    };

    bool Cached(const std::string& hostPath, const Stamp& stamp, std::string& text);
    void Keep(const std::string& hostPath, const Stamp& stamp, const std::string& text);

    std::mutex mutex_;
    std::list<Text> texts_;  // most recently read first
};
