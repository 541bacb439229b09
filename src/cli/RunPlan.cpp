#include "cli/RunPlan.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>

#include "cli/CommandLineArguments.h"
#include "cli/TerminalText.h"
#include "platform/DosNamespace.h"
#include "platform/DosPathText.h"
#include "platform/FileSystem.h"
#include "platform/Translation.h"

namespace fs = std::filesystem;

namespace {

using translation::Format;
using translation::Tr;

constexpr const char* kAllFiles = "*.*";

// An absolute host path without a final slash (except the root); empty when the working
// folder cannot be found.
std::string HostPath(const fs::path& given) {
    std::error_code error;
    const fs::path path = given.empty() ? fs::current_path(error) : fs::absolute(given, error);
    if (error)
        return {};
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string Child(const std::string& hostFolder, const std::string& name) {
    return hostFolder == "/" ? "/" + name : hostFolder + "/" + name;
}

// The DOS folder of a host folder, ending in a backslash; empty when no drive holds it.
std::string DosFolder(const std::string& hostFolder, const DosNamespace& dos) {
    std::string dosFolder = dos.ToDos(hostFolder);
    if (!dosFolder.empty() && dosFolder.back() != '\\')
        dosFolder += '\\';
    return dosFolder;
}

// The host paths of the files a run lists; nothing when its folder cannot be listed or is on
// no drive.
std::optional<std::vector<std::string>> Listing(const PlannedRun& run, const DosNamespace& dos) {
    const std::string dosFolder = DosFolder(run.hostFolder, dos);
    if (dosFolder.empty())
        return std::nullopt;
    const std::optional<DosNamespace::Listed> listed = dos.ListRunFiles(dosFolder + run.pattern);
    if (!listed)
        return std::nullopt;
    std::vector<std::string> paths;
    for (const std::string& name : listed->names)
        paths.push_back(Child(listed->hostFolder, name));
    return paths;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return FileSystem::Current().Stat(path, info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

RunPlan RunPlan::Make(const std::vector<std::string>& operands, Recursion recursion,
                      const DosNamespace& dos, std::ostream& err) {
    RunPlan plan;
    if (operands.empty() || IsFolder(operands[0])) {
        if (operands.size() > 2)
            throw UsageError(
                Format("too many arguments: '%1' (give FOLDER and PATTERN, or files"
                       " alone)",
                       {TerminalText(operands[2])}));
        const std::string pattern = operands.size() == 2 ? operands[1] : kAllFiles;
        // A Shift-JIS name may hold the byte of a backslash inside a character.
        if (pattern.find('/') != std::string::npos || HoldsBackslash(pattern))
            throw UsageError(Format("PATTERN is a file name or wildcard, not a path: '%1'",
                                    {TerminalText(pattern)}));
        plan.AddFolder(operands.empty() ? "" : operands[0], pattern, recursion, dos, err);
        return plan;
    }
    // A missing FOLDER before its PATTERN, or before --recursive, is told alone, as a missing
    // folder.
    struct stat info {};
    const bool missing = FileSystem::Current().Stat(operands[0], info) != 0;
    const bool folderForm =
        recursion == Recursion::On ||
        (operands.size() == 2 && operands[1].find_first_of("*?") != std::string::npos);
    if (missing && folderForm) {
        err << "morvane: '" << TerminalText(operands[0]) << "': " << std::strerror(errno) << '\n';
        ++plan.leftOut_;
        return plan;
    }
    if (recursion == Recursion::On)
        throw UsageError(
            Format("--recursive takes a FOLDER, not the file '%1'", {TerminalText(operands[0])}));
    plan.AddFiles(operands, err);
    return plan;
}

void RunPlan::AddFolder(const std::string& given, const std::string& pattern, Recursion recursion,
                        const DosNamespace& dos, std::ostream& err) {
    const std::string hostFolder = HostPath(given);
    if (hostFolder.empty()) {
        err << "morvane: "
            << Format("the working folder cannot be found: %1", {std::strerror(errno)}) << '\n';
        ++leftOut_;
        return;
    }
    if (recursion == Recursion::Off) {
        runs_.push_back({hostFolder, pattern});
        return;
    }
    AddTree(hostFolder, pattern, dos);
    // A tree without a matching file is told so as a folder without one is.
    if (runs_.empty())
        runs_.push_back({hostFolder, pattern});
    if (runs_.size() == 1)
        inputs_.clear();
}

void RunPlan::AddTree(const std::string& hostFolder, const std::string& pattern,
                      const DosNamespace& dos) {
    // A folder that cannot be listed, or is on no drive, makes a run all the same, which
    // tells why.
    const std::optional<std::vector<std::string>> listed = Listing({hostFolder, pattern}, dos);
    if (!listed || !listed->empty())
        runs_.push_back({hostFolder, pattern});
    if (!listed)
        return;
    inputs_.insert(inputs_.end(), listed->begin(), listed->end());
    for (const std::string& entry : dos.ListFolders(DosFolder(hostFolder, dos) + kAllFiles)) {
        if (entry == "[..]")
            continue;
        const std::string child = Child(hostFolder, entry.substr(1, entry.size() - 2));
        // Lstat: a link to a folder is no folder here, so the walk never leaves the tree.
        struct stat info {};
        if (FileSystem::Current().Lstat(child, info) == 0 && S_ISDIR(info.st_mode))
            AddTree(child, pattern, dos);
    }
}

std::vector<std::string> RunPlan::ListedFiles(const DosNamespace& dos) const {
    std::vector<std::string> files;
    for (const PlannedRun& run : runs_) {
        if (std::optional<std::vector<std::string>> listed = Listing(run, dos))
            files.insert(files.end(), listed->begin(), listed->end());
    }
    return files;
}

void RunPlan::AddFiles(const std::vector<std::string>& operands, std::ostream& err) {
    for (const std::string& given : operands) {
        struct stat info {};
        if (FileSystem::Current().Stat(given, info) != 0) {
            err << "morvane: '" << TerminalText(given) << "': " << std::strerror(errno) << '\n';
            ++leftOut_;
            continue;
        }
        if (S_ISDIR(info.st_mode))
            throw UsageError(
                Format("'%1' is a folder: give it first, alone or with a PATTERN, or"
                       " give files alone",
                       {TerminalText(given)}));
        // The run lists only regular files: a pipe or a device would read as no match at all.
        if (!S_ISREG(info.st_mode)) {
            err << "morvane: '" << TerminalText(given) << "': " << Tr("not a regular file") << '\n';
            ++leftOut_;
            continue;
        }
        const fs::path path = given;
        const std::string hostFolder = HostPath(path.parent_path());
        if (hostFolder.empty()) {
            err << "morvane: "
                << Format("the working folder cannot be found: %1", {std::strerror(errno)}) << '\n';
            ++leftOut_;
            continue;
        }
        const std::string name = path.filename().string();
        // No DOS path could name it: it is told, as a run tells such a file of its folder.
        if (HoldsBackslash(name)) {
            err << "morvane: " << TerminalText(given) << ": "
                << Tr("the name holds a backslash, which a DOS name cannot") << Tr(" (skipped)")
                << '\n';
            ++leftOut_;
            continue;
        }
        runs_.push_back({hostFolder, name});
        inputs_.push_back(Child(hostFolder, name));
    }
}
