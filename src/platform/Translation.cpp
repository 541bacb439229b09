/*
 * Looks messages up through gettext and only then fills in their numbered arguments, so the
 * catalogue key is the English text with its placeholders still in it.
 */
#include "platform/Translation.h"

#include <libintl.h>
#include <locale.h>

#include <vector>

namespace translation {
namespace {

constexpr const char* kDomain = "morvane";

}  // namespace

void SetUp(const std::string& localeFolder) {
    ::setlocale(LC_ALL, "");
    ::bindtextdomain(kDomain, localeFolder.c_str());
    ::bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Tr(const char* english) {
    return ::dgettext(kDomain, english);
}

std::string Format(const char* english, std::initializer_list<std::string> arguments) {
    return Filled(Tr(english), std::vector<std::string>(arguments));
}

std::string Format(const char* english, const std::vector<std::string>& arguments) {
    return Filled(Tr(english), arguments);
}

// Goes over `text` once and never rescans what it inserts, so a value holding "%2" comes out
// unchanged.
std::string Filled(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A single digit counts: "%12" is "%1" followed by a 2.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // With one value, "%2" gives index 1, which is out of range, and stays as written.
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace translation
