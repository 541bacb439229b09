#pragma once

#include <string>

class DosNamespace;
struct RunSummary;

// The window's word after a run that skipped files or stopped early: which files were not
// converted and why (the first few by name, as the form names them, with the reason in
// Japanese), and how many in all.
std::string RunProblemsText(const RunSummary& summary, const DosNamespace& dos);
