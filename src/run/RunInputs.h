#pragma once

#include <optional>
#include <string>
#include <vector>

class DosNamespace;

// The host paths of the files that a run lists for `listing` (a DOS folder and pattern), in the
// run's order: names compared without regard to case. Nothing, with errno set, when the folder
// cannot be listed.
std::optional<std::vector<std::string>> ListRunInputs(const DosNamespace& dos,
                                                      const std::string& listing);
