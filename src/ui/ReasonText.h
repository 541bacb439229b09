#pragma once

#include <string>
#include <system_error>

// The window's words for why a file was not converted or a report not written: the system's
// errors and the run's own reasons in Japanese, whatever the locale.
std::string ReasonText(const std::error_code& code);
