#pragma once

#include <string>

#include "fw/Controls.h"

class DosNamespace;

namespace fw {

// The list box's directory-listing requests.
enum class Listing { Drives, Folders, Files };

class ListBox : public Control {
public:
    ListBox(int id, QWidget* widget) : Control(id, widget) {}

    int GetCount() const;
    int GetCurSel() const;  // -1 when nothing is selected
    void SetCurSel(int index);
    std::string GetText(int index) const;
    // Inserts at the sorted place when the list is sorted (ignoring case), else at the end.
    int AddString(const std::string& entry);
    void DeleteString(int index);
    void ResetContent();
    // Index of the entry equal to `entry` ignoring case, or -1.
    int FindStringExact(const std::string& entry) const;
    // Adds the entries of one directory listing of `pattern` (a folder and a last component).
    void Dir(const DosNamespace& dos, Listing listing, const std::string& pattern);
};

}  // namespace fw
