/*
 * Lets a FileRefusal travel as a std::error_code: make_error_code pairs its number with the one
 * category object, whose message() turns the number back into translated text.
 */
#include "platform/FileRefusal.h"

#include "platform/Translation.h"
#include "platform/WholeFile.h"

namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "file refusal"; }
    std::string message(int value) const override {
        switch (static_cast<FileRefusal>(value)) {
            case FileRefusal::NotRegularFile:
                return translation::Tr("not a regular file");
            case FileRefusal::TooLarge:
                return translation::Format("larger than %1 MiB",
                                           {std::to_string(kMaxWholeFile >> 20)});
        }
        // Reached for a number outside the enum, such as 0, which an error_code may still carry.
        return translation::Tr("refused");
    }
};

}  // namespace

const std::error_category& FileRefusalCategory() {
    // Error categories compare by address, so all codes must share this object.
    static const Category category;
    return category;
}

std::error_code make_error_code(FileRefusal refusal) {
    return {static_cast<int>(refusal), FileRefusalCategory()};
}
