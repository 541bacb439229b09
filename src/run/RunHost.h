#pragma once

#include <string>
#include <system_error>

#include "naming/NamingHost.h"
#include "pipeline/ChunkPump.h"
#include "run/FileReport.h"

class ExceptionWordSet;
class ListedInputs;

// What the batch run needs from the one who started it: the selection form in the window, the
// terminal on the command line. The run borrows the host's folder, pattern, status line and
// word set for its duration, names the outputs through the host (NamingHost) and tells it how
// each file went.
class RunHost : public NamingHost, public ChunkPump {
public:
    // Data exchange: controls into members, members into controls.
    virtual void TakeControls() = 0;
    virtual void ShowControls() = 0;

    // Read when needed: the folder again for every file (NamingHost::Folder).
    virtual std::string Pattern() const = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual ExceptionWordSet& Words() = 0;

    // How one listed file went, once it is settled.
    virtual void ReportFile(const FileReport& report) = 0;

    // The host's words for a reason and for a host path, in the messages the run puts
    // together: the terminal's words in the user's language and host paths, the window's
    // Japanese and DOS paths.
    virtual std::string ReasonWords(const std::error_code& code) const = 0;
    virtual std::string PathWords(const std::string& hostPath) const = 0;

    // Inputs of the same command beyond this run's own, which it must not replace either: the
    // command line's other runs. None in the window.
    virtual const ListedInputs* OtherInputs() const { return nullptr; }

protected:
    ~RunHost() = default;
};
