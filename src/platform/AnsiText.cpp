#include "platform/AnsiText.h"

#include <algorithm>

char AnsiUpperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AnsiUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), AnsiUpperChar);
    return upper;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AnsiUpperChar(a[i]));
        const auto y = static_cast<unsigned char>(AnsiUpperChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
    const int order = CompareNoCase(a, b);
    return order != 0 ? order < 0 : a < b;
}
