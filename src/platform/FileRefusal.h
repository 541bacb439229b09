#pragma once

#include <string>
#include <system_error>
#include <type_traits>

// Why a file that is there is not read: settings and word lists come only from regular files
// of a sane size, never from a pipe that would wait forever or a device that never ends.
enum class FileRefusal {
    NotRegularFile = 1,
    TooLarge,
};

const std::error_category& FileRefusalCategory();
std::error_code make_error_code(FileRefusal refusal);

template <>
struct std::is_error_code_enum<FileRefusal> : std::true_type {};
