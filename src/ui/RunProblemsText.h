#pragma once

#include <string>

struct RunSummary;

// The window's word after a run that skipped files or stopped early: which files were not
// converted and why (the first few by name), and how many in all.
std::string RunProblemsText(const RunSummary& summary);
