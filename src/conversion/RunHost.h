#pragma once

#include <string>

#include "conversion/ChunkPump.h"
#include "platform/MessageIcon.h"

class ExceptionWordSet;

// What the batch run needs from the one who started it: the selection form in the window, the
// terminal on the command line. The run borrows the host's folder, pattern, status line and
// word set for its duration.
class RunHost : public ChunkPump {
public:
    // Data exchange: controls into members, members into controls.
    virtual void TakeControls() = 0;
    virtual void ShowControls() = 0;

    // Read when needed: the folder again for every file.
    virtual std::string Folder() const = 0;
    virtual std::string Pattern() const = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual ExceptionWordSet& Words() = 0;

    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
    virtual void Beep() = 0;
    // The output path for one input name; empty when none is free.
    virtual std::string ResolveOutputPath(const std::string& name) = 0;

protected:
    ~RunHost() = default;
};
