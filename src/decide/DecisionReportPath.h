#pragma once

#include <string>

struct DecideSettings;

// Where a window run writes its decision report: the Report setting when there is one, else,
// with the vocabulary mode on, morvane-report.tsv in the folder of the settings file; empty when
// the run writes no report.
std::string DecisionReportPath(const DecideSettings& settings, const std::string& settingsFile);

// Where the window's review writes the decisions that the user answered, for the next run to
// pin: morvane-reviewed.tsv in the folder of the settings file.
std::string ReviewedDecisionsPath(const std::string& settingsFile);
