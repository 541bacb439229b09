#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `part` written `times` times in a row, for inputs of many lines.
inline std::string Repeated(std::string_view part, std::size_t times) {
    std::string bytes;
    bytes.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}
