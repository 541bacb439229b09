#pragma once

#include <string>

// A text of the program with its places filled: %1 and %2 by the texts given.
std::string FilledText(std::string text, const std::string& first, const std::string& second = "");
