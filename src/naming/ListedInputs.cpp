/*
 * Answers whether an output path would hit one of the run's inputs or its report. Inputs are
 * matched by path text and by device and inode; the report is matched by folder and name alone, as
 * it may not exist yet.
 */
#include "naming/ListedInputs.h"

#include <sys/stat.h>

#include <filesystem>
#include <tuple>

#include "platform/AnsiText.h"
#include "platform/FileSystem.h"

ListedInputs::ListedInputs(const std::vector<std::string>& hostPaths, const ListedInputs* others)
    : paths_(hostPaths.begin(), hostPaths.end()), others_(others) {
    // An input whose Stat fails is known by its path text only.
    for (const std::string& path : hostPaths) {
        struct stat info {};
        if (FileSystem::Current().Stat(path, info) == 0)
            files_.emplace(info.st_dev, info.st_ino);
    }
}

namespace {

// The folder and the name of a host path, the folder made absolute.
std::pair<std::string, std::string> FolderAndName(const std::string& hostPath) {
    // Works on the text alone, so the file need not exist: in /work, "a/../r.txt" gives "/work"
    // and "r.txt".
    const std::filesystem::path path = std::filesystem::absolute(hostPath).lexically_normal();
    return {path.parent_path().string(), path.filename().string()};
}

}  // namespace

void ListedInputs::ReserveReport(const std::string& hostPath) {
    std::tie(reportFolder_, reportName_) = FolderAndName(hostPath);
}

bool ListedInputs::IsReport(const std::string& hostPath) const {
    if (reportName_.empty() || hostPath.empty())
        return false;
    const auto [folder, name] = FolderAndName(hostPath);
    // Only the name ignores case: for a report /d/run.txt, /d/RUN.TXT matches and /D/run.txt does
    // not.
    return folder == reportFolder_ && EqualsNoCase(name, reportName_);
}

bool ListedInputs::Contains(const std::string& hostPath) const {
    if (hostPath.empty())
        return false;
    if (paths_.contains(hostPath))
        return true;
    struct stat info {};
    if (FileSystem::Current().Stat(hostPath, info) == 0 &&
        files_.contains({info.st_dev, info.st_ino}))
        return true;
    return others_ != nullptr && others_->Contains(hostPath);
}
