/*
 * Lets a RunReason travel as a std::error_code: make_error_code pairs the enum's number with one
 * shared category, whose message() turns the number back into translated text.
 */
#include "run/RunReason.h"

#include "platform/Translation.h"

namespace {

using translation::Tr;

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "run"; }
    std::string message(int value) const override {
        switch (static_cast<RunReason>(value)) {
            case RunReason::NoSuchFile:
                return Tr("no such file");
            case RunReason::NoFreeName:
                return Tr("no free output name");
            case RunReason::NoDrive:
                return Tr("no drive holds this output path, or it names no file");
            case RunReason::NotDosName:
                return Tr("the name holds a backslash, which a DOS name cannot");
        }
        // Reached for a number outside the enum, such as 0, since an error_code can carry any int.
        return Tr("not converted");
    }
};

}  // namespace

const std::error_category& RunReasonCategory() {
    // Categories compare by address, so all codes must refer to this one object.
    static const Category category;
    return category;
}

std::error_code make_error_code(RunReason reason) {
    return {static_cast<int>(reason), RunReasonCategory()};
}
