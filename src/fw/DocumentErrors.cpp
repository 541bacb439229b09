/*
 * Turns the error number of a failed file call into a message for the user. CauseOf sorts the
 * number into one of four causes, FileErrorText picks the application's text for that cause and
 * operation, and WithPath fills in the path.
 */
#include "fw/DocumentErrors.h"

#include <cerrno>

#include "fw/FrameworkTexts.h"

namespace fw {
namespace {

// Replaces the first "%1" only; a text without one comes back unchanged.
std::string WithPath(std::string text, const std::string& hostPath) {
    const std::string::size_type at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, hostPath);
    return text;
}

enum class Cause { NotFound, AccessDenied, DiskFull, OtherIo };

Cause CauseOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return Cause::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EBUSY:
            return Cause::AccessDenied;
        case ENOSPC:
        case EDQUOT:
            return Cause::DiskFull;
        // Any number not listed above, 0 included, counts as a general I/O error, so every failure
        // gets a text.
        default:
            return Cause::OtherIo;
    }
}

}  // namespace

// Only access and I/O errors are worded differently for saving and opening: EROFS while saving
// gives saveAccessDenied, while opening it gives openAccessDenied.
std::string FileErrorText(FileOperation operation, int error, const std::string& hostPath) {
    const bool saving = operation == FileOperation::Save;
    const FrameworkTexts& texts = Texts();
    switch (CauseOf(error)) {
        case Cause::NotFound:
            return WithPath(texts.fileNotFound, hostPath);
        case Cause::AccessDenied:
            return WithPath(saving ? texts.saveAccessDenied : texts.openAccessDenied, hostPath);
        case Cause::DiskFull:
            return texts.diskFull;
        case Cause::OtherIo:
            break;
    }
    return WithPath(saving ? texts.saveIoError : texts.openIoError, hostPath);
}

std::string UnexpectedErrorText(FileOperation operation) {
    return operation == FileOperation::Save ? Texts().saveFailed : Texts().openFailed;
}

}  // namespace fw
