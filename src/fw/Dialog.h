#pragma once

#include <string>

#include "fw/Window.h"

namespace fw {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// A modal dialog over the main window, painted in the application's dialog colours. OK
// (button 1, Enter) calls OnOK, Esc, button 2 and the close box call OnCancel.
class Dialog : public Mapped<Dialog, Window> {
public:
    explicit Dialog(const res::DialogTemplate& layout) : Mapped(layout) {}

    // Runs the dialog until EndDialog; returns its result (kIdOk, kIdCancel).
    int DoModal();
    bool IsOpen() const { return open_; }
    // The innermost dialog that is open now, or null.
    static Dialog* TopModal();

    // What the user does, for tests and scripted answers.
    void PressOk() { OnOK(); }
    void PressCancel() { OnCancel(); }

protected:
    // Framework's initialisation: shows the members once. The focus then goes to the first tab
    // stop unless this returns false.
    virtual bool OnInitDialog();
    // Takes the members and closes with kIdOk.
    virtual void OnOK();
    // Closes with kIdCancel.
    virtual void OnCancel();

    void EndDialog(int result);
    // Left and top edge in pixels of the screen; the template position is relative to the owner.
    void MoveTo(int left, int top);
    void CenterOnScreen();
    // Sizes the dialog to what the table `tableId` needs to show every column and row, but
    // no larger than its owner's window and no smaller than its template's other controls
    // need: the table takes the change, the controls right of the table's middle move with
    // the right edge, those that reach across it narrow with it, and those under the table
    // move with its foot. Keeps the top-left corner.
    void FitToTable(int tableId);
    // A message box owned by this dialog.
    void MessageBox(const std::string& text);

private:
    // Button 1 runs OnOK and button 2 OnCancel unless the class's own table binds them.
    friend Mapped;
    static const NotifyMap<Dialog> kNotifications;

    void MoveToTemplatePosition();
    void FocusFirstTabStop();

    bool open_ = false;
    int result_ = 0;
};

}  // namespace fw
