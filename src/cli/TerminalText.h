#pragma once

#include <string>
#include <string_view>
#include <system_error>

// A host path or name as it may be printed on a terminal: a name can hold any byte but a slash
// and NUL, and a line end or an escape sequence in it would forge a status line or reach the
// terminal. Tabs, line ends and backslashes are written \t, \n, \r and \\ as the decision
// report writes them, other control characters \xHH; the components of a path that are not
// valid UTF-8 are read as Shift-JIS, whose second bytes are no backslash.
std::string TerminalText(std::string_view hostPath);

// An error's text with the path of the file it names, if any, written as above.
std::string TerminalText(const std::system_error& error);
