#include "platform/StagedFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/TemporaryFiles.h"

namespace {

// Hidden (a dot name, so no listing shows it), short enough for any final name (at most 64
// bytes of the name are kept), and unguessable, so that names planted in advance cannot stop
// a run.
std::string TemporaryName(const std::string& name) {
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        static std::atomic<std::uint64_t> counter = 0;
        random =
            (static_cast<std::uint64_t>(::getpid()) << 32) ^ counter++ ^
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random));
    // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict) of `"." + std::string` in vain.
    std::string temporary(1, '.');
    return temporary.append(name, 0, 64).append(".morvane-").append(suffix);
}

std::string FolderOf(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    return slash == std::string::npos ? "./" : hostPath.substr(0, slash + 1);
}

std::string NameOf(const std::string& hostPath) {
    return hostPath.substr(hostPath.rfind('/') + 1);
}

constexpr int kNameAttempts = 100;

}  // namespace

StagedFile::~StagedFile() {
    Discard();
}

bool StagedFile::Create(const std::string& hostFolder, const std::string& name, mode_t mode,
                        const std::string& shownPath) {
    Discard();
    const std::string folder = hostFolder.ends_with('/') ? hostFolder : hostFolder + "/";
    const int fd = FileSystem::Current().OpenUnnamed(folder, name, mode);
    if (fd < 0) {
        if (errno != EOPNOTSUPP)
            return false;
        return CreateNamed(folder, name, mode, shownPath);
    }
    // A second descriptor keeps the file once the writer has closed its own.
    unnamed_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (unnamed_ < 0) {
        const int error = errno;
        FileSystem::Current().Close(fd);
        errno = error;
        return false;
    }
    writer_.Adopt(fd, shownPath);
    return true;
}

bool StagedFile::CreateNamed(const std::string& folder, const std::string& name, mode_t mode,
                             const std::string& shownPath) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = folder + TemporaryName(name);
        // Registered before it exists: a stop signal at any moment after its creation removes
        // it.
        slot_ = temporary_files::Register(path);
        if (writer_.OpenNew(path, mode, shownPath)) {
            tempPath_ = std::move(path);
            return true;
        }
        const int error = errno;
        temporary_files::Forget(std::exchange(slot_, -1));
        errno = error;
        if (error != EEXIST)
            return false;
    }
    return false;
}

void StagedFile::Finish() {
    writer_.Close();
}

bool StagedFile::Place(const std::string& hostPath, Placement placement) {
    if (unnamed_ >= 0)
        return PlaceUnnamed(hostPath, placement);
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

bool StagedFile::PlaceUnnamed(const std::string& hostPath, Placement placement) {
    FileSystem& fs = FileSystem::Current();
    if (placement == Placement::NewName) {
        if (fs.LinkNoReplace(unnamed_, hostPath) != 0)
            return false;
    } else {
        // A link cannot replace an entry: the file takes a hidden name first, which a stop
        // signal removes, and is renamed over the entry from there.
        std::string hidden;
        int slot = -1;
        for (int attempt = 0;; ++attempt) {
            hidden = FolderOf(hostPath) + TemporaryName(NameOf(hostPath));
            slot = temporary_files::Register(hidden);
            if (fs.LinkNoReplace(unnamed_, hidden) == 0)
                break;
            const int error = errno;
            temporary_files::Forget(slot);
            errno = error;
            if (error != EEXIST || attempt + 1 == kNameAttempts)
                return false;
        }
        const int result = fs.Rename(hidden, hostPath);
        const int error = errno;
        if (result != 0)
            fs.Unlink(hidden);
        temporary_files::Forget(slot);
        errno = error;
        if (result != 0)
            return false;
    }
    fs.Close(std::exchange(unnamed_, -1));
    return true;
}

void StagedFile::Discard() noexcept {
    const int error = errno;
    if (unnamed_ >= 0) {
        writer_.Abandon();
        FileSystem::Current().Close(std::exchange(unnamed_, -1));
    }
    if (!tempPath_.empty()) {
        writer_.Abandon();
        FileSystem::Current().Unlink(tempPath_);
        temporary_files::Forget(slot_);
        slot_ = -1;
        tempPath_.clear();
    }
    errno = error;
}

std::error_code ReplaceEntryWith(const std::string& hostPath, std::string_view bytes) {
    return ReplaceEntryWith(
        hostPath, [&](TextWriter& output) { output.WriteRaw(bytes.data(), bytes.size()); });
}

std::error_code ReplaceEntryWith(const std::string& hostPath,
                                 const std::function<void(TextWriter& output)>& write) {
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
        write(file.Writer());
        file.Finish();
    } catch (const std::system_error& error) {
        return error.code();
    }
    if (!file.Place(hostPath, StagedFile::Placement::ReplaceEntry))
        return failed();
    return {};
}
