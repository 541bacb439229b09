#pragma once

#include <string>

#include "platform/MessageIcon.h"

// The user's answer about an output name that is taken.
enum class ExistingOutputChoice { FindFreeNumber = 0, ChangeExtension = 1, Overwrite = 2 };

struct ExistingOutputAnswer {
    ExistingOutputChoice choice = ExistingOutputChoice::FindFreeNumber;
    std::string extension;  // for ChangeExtension, as typed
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
    // May store a new naming mode when the user so chooses.
    virtual ExistingOutputAnswer AskExistingOutput(const std::string& takenPath) = 0;

protected:
    ~NamingHost() = default;
};
