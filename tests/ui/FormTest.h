#pragma once

#include <string>
#include <vector>

#include "support/qt/WindowTest.h"

namespace fw {
class Window;
}

// Window tests that look at the selection form: its lists, its texts and its folder, also while
// a dialog of the run is open over it.
class FormTest : public WindowTest {
protected:
    // Every entry of one of the form's lists, in the list's order.
    std::vector<std::string> Entries(int listId);
    // The text of one of the form's controls.
    std::string TextOf(int id);
    // Empties the file-name box and types `pattern` into it, key by key.
    void TypePattern(const std::string& pattern);
    // Double-clicks an entry of one of the form's lists, whatever dialog is open.
    void DoubleClickOnForm(int listId, const std::string& entry);
    // Double-clicks the empty space at the foot of one of the form's lists.
    void DoubleClickBelowEntries(int listId);
    // A host file's bytes.
    std::string Bytes(const std::string& relative) const { return ReadBytes(Temp() / relative); }
};
