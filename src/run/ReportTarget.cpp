/*
 * Decides whether a report may be written at a path, and gives its own refusals an error category
 * so that they travel as std::error_code beside system errors. The check looks at the name itself
 * and, only when nothing holds it, at the folder. It creates nothing, so the answer is true only
 * at the moment of the call.
 */
#include "run/ReportTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "naming/ListedInputs.h"
#include "platform/FileSystem.h"
#include "platform/Translation.h"

namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "report refusal"; }
    std::string message(int value) const override {
        switch (static_cast<ReportRefusal>(value)) {
            case ReportRefusal::ListedInput:
                return translation::Tr("an input of this run, which is never replaced");
            case ReportRefusal::WriteProtected:
                return translation::Tr("write-protected");
            case ReportRefusal::NotAFile:
                return translation::Tr("not a regular file");
        }
        return translation::Tr("refused");
    }
};

std::error_code SystemError() {
    return {errno, std::generic_category()};
}

}  // namespace

const std::error_category& ReportRefusalCategory() {
    // Error codes compare categories by address, so there must be a single instance.
    static const Category category;
    return category;
}

std::error_code make_error_code(ReportRefusal refusal) {
    return {static_cast<int>(refusal), ReportRefusalCategory()};
}

std::error_code CheckReportTarget(const std::string& hostPath, const ListedInputs& inputs) {
    FileSystem& fs = FileSystem::Current();
    struct stat info {};
    if (fs.Lstat(hostPath, info) == 0) {
        if (!S_ISREG(info.st_mode))
            return ReportRefusal::NotAFile;
        if (inputs.Contains(hostPath))
            return ReportRefusal::ListedInput;
        // Access alone would pass a 0444 file for the superuser, so a mode without any write bit
        // is refused first.
        if ((info.st_mode & 0222) == 0 || fs.Access(hostPath, W_OK) != 0)
            return ReportRefusal::WriteProtected;
        return {};
    }
    if (errno != ENOENT)
        return SystemError();
    // The slash stays in the folder, so "/run.txt" gives "/" rather than an empty path; a bare
    // name gives ".".
    const std::size_t slash = hostPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : hostPath.substr(0, slash + 1);
    if (fs.Stat(folder, info) != 0)
        return SystemError();
    if (!S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    if (fs.Access(folder, W_OK | X_OK) != 0)
        return SystemError();
    return {};
}
