#pragma once

#include <string>

struct DecideSettings;
class DosNamespace;
class RunHost;
class SettingsStore;

// What happened in one run, for the command line's exit status.
struct RunSummary {
    int listed = 0;        // files in the run file list
    int converted = 0;     // files read to the end and written
    int skipped = 0;       // inputs that could not be opened
    bool stopped = false;  // an output could not be created
    bool failed = false;   // the listing could not be made, or a read or write error
};

// The status line while a file is converted: "[ READ.TXT ]==>[ C:\DOCS\READ.000 ]".
std::string RunStatusText(const std::string& name, const std::string& outputPath);

// The Start command: converts every file of the host's folder that matches its pattern, with
// the [Decide] settings of the store or, in the second form, with the ones given.
RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath);
RunSummary RunBatch(RunHost& host, const SettingsStore& store, const DosNamespace& dos,
                    const std::string& wordListHostPath, const DecideSettings& decide);
