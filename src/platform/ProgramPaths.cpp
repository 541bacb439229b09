#include "platform/ProgramPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string WindowsFolder() {
    if (std::string folder = Environment("MORVANE_WINDIR"); !folder.empty())
        return folder;
    // A relative $XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
    if (std::string folder = Environment("XDG_CONFIG_HOME"); folder.starts_with('/'))
        return folder + "/morvane";
    return HomeFolder() + "/.config/morvane";
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The program's folder with its trailing slash; empty for a bare name.
std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

ProgramPaths ProgramPaths::FromEnvironment() {
    ProgramPaths paths;
    std::error_code error;
    paths.programFile = std::filesystem::read_symlink("/proc/self/exe", error).string();
    paths.windowsDir = WindowsFolder();
    return paths;
}

std::string ProgramPaths::Stem() const {
    const std::string name = FileName(programFile);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ProgramPaths::SettingsFile() const {
    return windowsDir + "/" + Stem() + ".INI";
}

std::string ProgramPaths::WordListFile() const {
    return windowsDir + "/" + Stem() + ".lst";
}

std::string ProgramPaths::WordListToRead() const {
    // A dangling link counts as missing, as a save would create the file it names.
    const std::string own = WordListFile();
    return FileSystem::Current().Access(own, F_OK) == 0 ? own : DefaultWordListFile();
}

std::string ProgramPaths::DefaultWordListFile() const {
    return DataFolder() + Stem() + ".lst";
}

std::string ProgramPaths::HelpFile() const {
    return DataFolder() + Stem() + ".HLP";
}

std::string ProgramPaths::LocaleFolder() const {
    return std::filesystem::path(Folder(programFile) + "../share/locale/")
        .lexically_normal()
        .string();
}

std::string ProgramPaths::DataFolder() const {
    // The program file is a resolved path, so ".." leaves the real bin folder.
    return std::filesystem::path(Folder(programFile) + "../share/morvane/")
        .lexically_normal()
        .string();
}
