#include "naming/ListedInputs.h"

#include <sys/stat.h>

#include "platform/FileSystem.h"

ListedInputs::ListedInputs(const std::vector<std::string>& hostPaths, const ListedInputs* others)
    : paths_(hostPaths.begin(), hostPaths.end()), others_(others) {
    for (const std::string& path : hostPaths) {
        struct stat info {};
        if (FileSystem::Current().Stat(path, info) == 0)
            files_.emplace(info.st_dev, info.st_ino);
    }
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
