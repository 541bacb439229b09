#pragma once

#include <optional>
#include <string>

#include "platform/MessageIcon.h"

// The user's answer about an output name that is taken.
enum class ExistingOutputChoice { FindFreeNumber = 0, ChangeExtension = 1, Overwrite = 2 };

struct ExistingOutputAnswer {
    ExistingOutputChoice choice = ExistingOutputChoice::FindFreeNumber;
    std::string extension;  // for ChangeExtension, as typed
};

// Why a name that was to be overwritten got a number instead.
enum class NumberedBecause {
    ListedInput,     // the name is one of the run's inputs
    NotAFile,        // the name is held by a folder, a pipe, a device or a socket
    WriteProtected,  // the file there may not be written
    RunReport,       // the name is the run's decision report
};

// What output name resolution needs from the one who asked for it: the form in the window,
// the terminal on the command line.
class NamingHost {
public:
    // The folder the form shows now (DOS path ending in a backslash when the form set it).
    virtual std::string Folder() const = 0;
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
    virtual void Beep() = 0;
    // Shows the existing-output question for `takenPath` (a DOS path) and returns the answer.
    // May store a new naming mode when the user so chooses. `notReplaced` says why an answer
    // to overwrite would number the name instead, when it would.
    virtual ExistingOutputAnswer AskExistingOutput(const std::string& takenPath,
                                                   std::optional<NumberedBecause> notReplaced) = 0;
    // Tells that `takenPath` (a DOS path) is not replaced, and why: the output is numbered.
    virtual void NoteNumbered(const std::string& takenPath, NumberedBecause reason) = 0;

protected:
    ~NamingHost() = default;
};
