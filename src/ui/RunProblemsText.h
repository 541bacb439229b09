#pragma once

#include <string>

class DosNamespace;
struct RunSummary;

// The window's word after a run that skipped files or stopped early: which files were not
// converted and why (the first few by name, as the form names them, with the reason in
// Japanese), and how many in all.
std::string RunProblemsText(const RunSummary& summary, const DosNamespace& dos);

// A path as the form shows it: a host path in its DOS form where a drive holds it; a DOS path,
// or a host path on no drive, as it is.
std::string DosPathText(const DosNamespace& dos, const std::string& path);
