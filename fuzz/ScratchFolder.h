#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

// One folder per fuzzing process, in $TMPDIR (best a tmpfs such as /dev/shm, as settings
// writes sync), emptied of its files when the process ends.
class ScratchFolder {
public:
    static const ScratchFolder& Get() {
        static const ScratchFolder folder;
        return folder;
    }

    std::string File(const char* name) const { return path_ + "/" + name; }
    // Files of a run of pages, in their order.
    static constexpr std::size_t kPages = 6;
    std::string Page(std::size_t page) const { return path_ + "/page" + std::to_string(page); }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    ScratchFolder() {
        const char* tmp = getenv("TMPDIR");
        path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/morvane-fuzz-XXXXXX";
        if (mkdtemp(path_.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
    }
    ~ScratchFolder() {
        for (const char* name : {"input.txt", "output.txt", "settings.ini"}) {
            std::remove(File(name).c_str());
        }
        for (std::size_t page = 0; page < kPages; ++page)
            std::remove(Page(page).c_str());
        rmdir(path_.c_str());
    }

    std::string path_;
};
