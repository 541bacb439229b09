#pragma once

#include <string>
#include <system_error>
#include <type_traits>

// Why the run passed over a file, where the reason is the run's own and not the system's.
enum class RunReason {
    NoSuchFile = 1,  // the listed name leads to no file any more
    NoFreeName,      // every output name is taken
    NoDrive,         // no drive holds the output path, or it names no file
    NotDosName,      // the host name holds a backslash, which a DOS name cannot
};

const std::error_category& RunReasonCategory();
std::error_code make_error_code(RunReason reason);

template <>
struct std::is_error_code_enum<RunReason> : std::true_type {};
