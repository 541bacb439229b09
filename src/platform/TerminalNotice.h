#pragma once

#include <string_view>

// Writes a line to standard error only when standard error is a terminal: a person who started
// the program there is told, while a program started from the desktop leaves nothing in the
// session's log.
void TellTerminal(std::string_view line);
