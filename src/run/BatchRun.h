#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decide/PinnedDecisions.h"
#include "run/FileReport.h"

struct DecideSettings;
class DecisionReportWriter;
class DosNamespace;
class RunHost;
class SettingsStore;

// What happened in one run, for the command line's exit status and the window's closing word.
struct RunSummary {
    int listed = 0;        // files in the run file list
    int converted = 0;     // files read to the end and written
    int skipped = 0;       // inputs that could not be opened
    bool stopped = false;  // an output could not be made
    bool failed = false;   // the listing could not be made, or a read or write error
    // Every file that was not converted, and why, in the order met (a listing that could not be
    // made has its own message and is reported to the host only).
    std::vector<FileReport> problems;

    int NotConverted() const { return listed - converted; }
    // The decision report, when the settings ask for it to be handed back rather than written.
    std::shared_ptr<DecisionReportWriter> report;
    // What became of the reviewed decisions that the run was given.
    std::optional<PinnedDecisions::Outcome> reviewed;
    // The vocabulary mode read files of which most end in a split word, without joins across
    // files.
    bool pagesApart = false;
};

// The status line while a file is converted: "[ READ.TXT ]==>[ C:\DOCS\READ.000 ]".
std::string RunStatusText(const std::string& name, const std::string& outputPath);

// The Start command: converts every file of the host's folder that matches its pattern, with the
// store's [Decide] settings and the report where DecisionReportPath puts it, pinning the reviewed
// `decisions` if any. Each output is written to a hidden temporary file beside its final name
// and renamed into place once complete; no file the run has listed is ever replaced.
RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath,
                    std::shared_ptr<const PinnedDecisions> decisions = nullptr);
// The same with the [Decide] settings given, in place of the store's.
RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath, const DecideSettings& decide);
