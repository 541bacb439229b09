#pragma once

#include <functional>
#include <string>
#include <vector>

class DosNamespace;
class QWidget;

namespace fw {

enum class Enable { No, Yes };

// A control of a window, reached by its id. Texts are UTF-8 (list entries may also be other
// bytes, such as Shift-JIS words, which are shown decoded and handed back unchanged).
class Control {
public:
    virtual ~Control() = default;
    int Id() const { return id_; }

    std::string GetText() const;
    void SetText(const std::string& text);
    void EnableWindow(Enable enable);
    bool IsEnabled() const;
    void SetFocus();
    bool HasFocus() const;

    QWidget* Widget() const { return widget_; }  // for fw and tests only

protected:
    Control(int id, QWidget* widget) : id_(id), widget_(widget) {}

private:
    int id_;
    QWidget* widget_;
};

class Button : public Control {
public:
    Button(int id, QWidget* widget) : Control(id, widget) {}
    void Click();  // as the user would
};

// A check box, or a radio button, which reads and sets its state the same way.
class CheckBox : public Control {
public:
    CheckBox(int id, QWidget* widget) : Control(id, widget) {}
    int GetCheck() const;  // 1 checked, 0 not
    void SetCheck(int state);
    void Click();  // toggles and notifies, as the user would
};

class Edit : public Control {
public:
    Edit(int id, QWidget* widget) : Control(id, widget) {}
};

class Static : public Control {
public:
    Static(int id, QWidget* widget) : Control(id, widget) {}
};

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

// Rows of texts under a header of column names, which the user can read, scroll and select in,
// but not edit. The cells are asked for as they come into view, so a table of millions of rows
// costs no more than its source. Cells are bytes as list entries are (UTF-8, else Shift-JIS).
class Table : public Control {
public:
    using CellText = std::function<std::string(int row, int column)>;

    Table(int id, QWidget* widget) : Control(id, widget) {}

    // Replaces the columns and the rows; `cell` gives the text of a row's column and must stay
    // valid while the table shows it.
    void SetContent(std::vector<std::string> columns, int rowCount, CellText cell);
    int GetColumnCount() const;
    int GetRowCount() const;
    std::string GetColumnText(int column) const;
    // The text of a cell; empty outside the table.
    std::string GetText(int row, int column) const;
};

}  // namespace fw
