/*
 * Turns an error code into words for the user. ReasonText picks the source by the code's category,
 * and the program's own categories map straight to fixed strings. Other codes go through
 * SystemText, which tries the program's table, then the C library's Japanese text, and last a
 * general text with the number.
 */
#include "ui/ReasonText.h"

#include <locale.h>

#include <cstring>

#include "platform/FileRefusal.h"
#include "res/SystemReasons.h"
#include "run/ReportTarget.h"
#include "run/RunReason.h"

namespace {

// The C library's own Japanese words, where its catalogue and the locale are installed.
std::string CatalogueText(int error) {
    // Created at the first call and kept for the life of the process, so later calls do not load
    // the locale again.
    static const locale_t japanese = ::newlocale(LC_ALL_MASK, "ja_JP.UTF-8", nullptr);
    if (japanese == nullptr)
        return {};
    static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", nullptr);
    // Copied into a string at once, because the next strerror_l call may reuse the buffer.
    const std::string text = ::strerror_l(error, japanese);
    const std::string english = plain != nullptr ? ::strerror_l(error, plain) : "";
    // The locale can be there without its message catalogue, and then both texts are the same
    // English; the empty result sends SystemText on to its fallback.
    return text != english ? text : std::string();
}

std::string SystemText(int error) {
    for (const strings::SystemReason& reason : strings::kSystemReasons) {
        if (reason.error == error)
            return reason.text;
    }
    if (std::string text = CatalogueText(error); !text.empty())
        return text;
    return strings::kReasonUnknown + std::to_string(error) + " (" + std::strerror(error) + ")";
}

std::string RunText(RunReason reason) {
    switch (reason) {
        case RunReason::NoSuchFile:
            return strings::kReasonNoSuchFile;
        case RunReason::NoFreeName:
            return strings::kReasonNoFreeName;
        case RunReason::NoDrive:
            return strings::kReasonNoDrive;
        case RunReason::NotDosName:
            return strings::kReasonNotDosName;
    }
    return {};
}

std::string RefusalText(ReportRefusal refusal) {
    switch (refusal) {
        case ReportRefusal::ListedInput:
            return strings::kReasonListedInput;
        case ReportRefusal::WriteProtected:
            return strings::kReasonWriteProtected;
        case ReportRefusal::NotAFile:
            return strings::kReasonNotAFile;
    }
    return {};
}

}  // namespace

// The category has to be checked before the value, since the same number can mean different things
// in different categories.
std::string ReasonText(const std::error_code& code) {
    if (code.category() == RunReasonCategory())
        return RunText(static_cast<RunReason>(code.value()));
    if (code.category() == ReportRefusalCategory())
        return RefusalText(static_cast<ReportRefusal>(code.value()));
    if (code.category() == FileRefusalCategory()) {
        return static_cast<FileRefusal>(code.value()) == FileRefusal::TooLarge
                   ? strings::kReasonTooLarge
                   : strings::kReasonNotAFile;
    }
    return SystemText(code.value());
}
