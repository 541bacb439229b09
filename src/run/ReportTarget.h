#pragma once

#include <string>
#include <system_error>
#include <type_traits>

class ListedInputs;

// Why a run's report may not go where the settings or the command line put it.
enum class ReportRefusal {
    ListedInput = 1,  // the name holds one of the run's inputs
    WriteProtected,   // a file there that nobody, or not this user, may write
    NotAFile,         // a folder, a pipe, a device, a socket or a link holds the name
};

const std::error_category& ReportRefusalCategory();
std::error_code make_error_code(ReportRefusal refusal);

template <>
struct std::is_error_code_enum<ReportRefusal> : std::true_type {};

// Checked before the run starts, so that a report that could not be written stops the run
// before any file is touched: the report goes to a regular file that may be written and is no
// input, or to a new name in a folder that exists and may be written in. A link at the name is
// neither followed nor replaced: whoever made it meant the report to go elsewhere, and is told.
// Empty when it may go there; else the reason, such as ReportRefusal::NotAFile or the system's
// ENOENT for a missing folder.
std::error_code CheckReportTarget(const std::string& hostPath, const ListedInputs& inputs);
