/*
 * Gives each test a uniquely named folder, helpers that fill it, and free functions that look at
 * the results. The path is fixed in the constructor and the other methods build on it; the
 * destructor removes the tree without throwing from the calls that take an error code.
 */
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "morvane-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The root must be readable before it can be listed. In the loop each folder gets its
    // permissions back before the iterator steps into it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        // A link's permissions would be its target's, which may lie anywhere (/dev/zero).
        if (!entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

std::string TempDir::operator/(const std::string& relative) const {
    return path_ + "/" + relative;
}

std::string TempDir::Write(const std::string& relative, const std::string& bytes) const {
    const std::string path = *this / relative;
    fs::create_directories(fs::path(path).parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TempDir::MakeDir(const std::string& relative) const {
    const std::string path = *this / relative;
    fs::create_directories(path);
    return path;
}

std::string ReadBytes(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
        return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& hostPath) {
    return fs::exists(hostPath);
}

std::set<std::string> FolderNames(const std::string& hostFolder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(hostFolder))
        names.insert(entry.path().filename().string());
    return names;
}
