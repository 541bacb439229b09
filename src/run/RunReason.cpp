#include "run/RunReason.h"

namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "run"; }
    std::string message(int value) const override {
        switch (static_cast<RunReason>(value)) {
            case RunReason::NoSuchFile:
                return "no such file";
            case RunReason::NoFreeName:
                return "no free output name";
            case RunReason::NoDrive:
                return "no drive holds this output path, or it names no file";
            case RunReason::NotDosName:
                return "the name holds a backslash, which a DOS name cannot";
        }
        return "not converted";
    }
};

}  // namespace

const std::error_category& RunReasonCategory() {
    static const Category category;
    return category;
}

std::error_code make_error_code(RunReason reason) {
    return {static_cast<int>(reason), RunReasonCategory()};
}
