#pragma once

#include <set>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests make their files here and never touch the real home folder.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Path() + "/" + relative.
    std::string operator/(const std::string& relative) const;

    // Writes bytes exactly (creating parent folders); returns the host path.
    std::string Write(const std::string& relative, const std::string& bytes) const;
    std::string MakeDir(const std::string& relative) const;

private:
    std::string path_;
};

// The whole content of a file, or "<missing>" when it cannot be read.
std::string ReadBytes(const std::string& hostPath);
bool Exists(const std::string& hostPath);
// Every entry name of a host folder, hidden ones included.
std::set<std::string> FolderNames(const std::string& hostFolder);
