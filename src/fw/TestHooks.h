#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageIcon.h"

namespace fw {
class Dialog;
}

// Lets tests see and answer what would otherwise block: message boxes, modal dialogs, the save
// dialog and the help viewer. While hooks are installed nothing waits for a person.
namespace fw::test {

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
    int ownerTemplate;  // template id of the owning window; 0 for the main window
};

struct Hooks {
    std::vector<ShownMessage> messages;
    int beeps = 0;
    // Called with each modal dialog once it has initialised; it must end the dialog (PressOk,
    // PressCancel) or it is cancelled, and recorded as unanswered.
    std::function<void(Dialog&)> onModal;
    int unansweredModals = 0;
    // The next save dialog's answer: a host path, or nothing for Cancel. Used up by the dialog.
    std::optional<std::string> saveFileName;
    std::vector<std::string> saveDialogProposals;
    // Help files asked for; the viewer still opens (it does not block) unless helpFails.
    std::vector<std::string> helpRequests;
    bool helpFails = false;
};

// Installs fresh hooks for the life of the object (the previous ones come back after it).
class ScopedHooks {
public:
    ScopedHooks();
    ~ScopedHooks();
    ScopedHooks(const ScopedHooks&) = delete;
    ScopedHooks& operator=(const ScopedHooks&) = delete;
    Hooks& operator*() { return hooks_; }
    Hooks* operator->() { return &hooks_; }

private:
    Hooks hooks_;
    Hooks* previous_;
};

// The installed hooks, or null when a person is there.
Hooks* Current();

}  // namespace fw::test
