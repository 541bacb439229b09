#include "platform/StagedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/FileSystem.h"
#include "platform/TemporaryFiles.h"

namespace {

// Hidden (a dot name, so no listing shows it), unique within the folder, and short enough for
// any final name: at most 64 bytes of the name are kept.
std::string TemporaryName(const std::string& name) {
    static std::atomic<unsigned> counter = 0;
    // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict) of `"." + std::string` in vain.
    std::string temporary(1, '.');
    temporary.append(name, 0, 64).append(".morvane-").append(std::to_string(::getpid()));
    return temporary.append("-").append(std::to_string(counter++));
}

}  // namespace

StagedFile::~StagedFile() {
    Discard();
}

bool StagedFile::Create(const std::string& hostFolder, const std::string& name, mode_t mode,
                        const std::string& shownPath) {
    Discard();
    const std::string folder = hostFolder.ends_with('/') ? hostFolder : hostFolder + "/";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = folder + TemporaryName(name);
        if (writer_.OpenNew(path, mode, shownPath)) {
            tempPath_ = std::move(path);
            slot_ = temporary_files::Register(tempPath_);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void StagedFile::Finish() {
    writer_.Close();
}

bool StagedFile::Place(const std::string& hostPath, Placement placement) {
    FileSystem& fs = FileSystem::Current();
    const int result = placement == Placement::NewName ? fs.RenameNoReplace(tempPath_, hostPath)
                                                       : fs.Rename(tempPath_, hostPath);
    if (result != 0)
        return false;
    temporary_files::Forget(slot_);
    slot_ = -1;
    tempPath_.clear();
    return true;
}

void StagedFile::Discard() noexcept {
    if (tempPath_.empty())
        return;
    const int error = errno;
    writer_.Abandon();
    FileSystem::Current().Unlink(tempPath_);
    temporary_files::Forget(slot_);
    slot_ = -1;
    tempPath_.clear();
    errno = error;
}

std::error_code ReplaceEntryWith(const std::string& hostPath, std::string_view bytes) {
    const auto failed = [] { return std::error_code(errno, std::generic_category()); };
    struct stat old {};
    const bool exists = FileSystem::Current().Lstat(hostPath, old) == 0;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        return std::make_error_code(std::errc::file_exists);
    const std::size_t slash = hostPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : hostPath.substr(0, slash + 1);
    const std::string name = hostPath.substr(slash == std::string::npos ? 0 : slash + 1);
    StagedFile file;
    if (!file.Create(folder, name, exists && S_ISREG(old.st_mode) ? old.st_mode & 0777 : 0666,
                     hostPath))
        return failed();
    try {
        file.Writer().WriteRaw(bytes.data(), bytes.size());
        file.Finish();
    } catch (const std::system_error& error) {
        return error.code();
    }
    if (!file.Place(hostPath, StagedFile::Placement::ReplaceEntry))
        return failed();
    return {};
}
