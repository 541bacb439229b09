/*
 * Runs a modal dialog from creation to its result. DoModal creates and places the widget, lets
 * OnInitDialog fill it, then waits until EndDialog has recorded a result. The members open_ and
 * result_ carry that outcome back, so a dialog may end before it is ever shown. A list of the open
 * dialogs, innermost last, serves TopModal.
 */
#include "fw/Dialog.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "fw/DialogFont.h"
#include "fw/DialogUnits.h"
#include "fw/FrameWindow.h"
#include "fw/MessageBox.h"
#include "fw/TestHooks.h"
#include "fw/WindowOwner.h"

namespace fw {
namespace {

std::vector<Dialog*>& OpenDialogs() {
    static std::vector<Dialog*> dialogs;
    return dialogs;
}

// Keeps the list of open dialogs right, also when a handler throws.
class OpenScope {
public:
    explicit OpenScope(Dialog& dialog) : dialog_(dialog) { OpenDialogs().push_back(&dialog_); }
    ~OpenScope() { std::erase(OpenDialogs(), &dialog_); }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

private:
    Dialog& dialog_;
};

// The top-left corner of the owner's client area on the screen.
QPoint ClientOrigin(const QWidget* owner) {
    if (owner == nullptr)
        return {0, 0};
    // The central widget's corner leaves out the menu and tool bars; a frame without one counts
    // from its own corner.
    if (auto* frame = qobject_cast<const QMainWindow*>(owner); frame && frame->centralWidget())
        return frame->centralWidget()->mapToGlobal(QPoint(0, 0));
    return owner->mapToGlobal(QPoint(0, 0));
}

}  // namespace

// OnOK and OnCancel are virtual, so these rows run a derived class's override.
const NotifyMap<Dialog> Dialog::kNotifications = {
    {kIdOk, Notify::Clicked, &Dialog::OnOK},
    {kIdCancel, Notify::Clicked, &Dialog::OnCancel},
};

Dialog* Dialog::TopModal() {
    return OpenDialogs().empty() ? nullptr : OpenDialogs().back();
}

int Dialog::DoModal() {
    Create(DefaultOwner());
    auto* widget = static_cast<QDialog*>(Widget());
    widget->setWindowModality(Qt::WindowModal);
    // The platform window exists before initialisation, so that its frame is known when the
    // dialog places itself.
    widget->winId();
    MoveToTemplatePosition();

    // Set before OnInitDialog, which may itself call EndDialog; set afterwards, these lines would
    // wipe out its result.
    open_ = true;
    result_ = kIdCancel;
    const OpenScope scope(*this);
    if (OnInitDialog())
        FocusFirstTabStop();
    // Ended during initialisation: return without showing anything.
    if (!open_)
        return result_;

    // With test hooks no event loop runs: onModal has to end the dialog, or it is counted as
    // unanswered and cancelled.
    if (test::Hooks* hooks = test::Current()) {
        widget->show();
        if (hooks->onModal)
            hooks->onModal(*this);
        if (open_) {
            ++hooks->unansweredModals;
            EndDialog(kIdCancel);
        }
        return result_;
    }
    widget->exec();
    // The loop can also end without EndDialog, as when the application quits; result_ is then
    // still kIdCancel.
    open_ = false;
    return result_;
}

bool Dialog::OnInitDialog() {
    UpdateData(Exchange::Show);
    return true;
}

void Dialog::OnOK() {
    // Taken before closing, so the members are up to date when DoModal returns.
    UpdateData(Exchange::Take);
    EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::EndDialog(int result) {
    result_ = result;
    open_ = false;
    // QDialog::done ends exec directly, while reject is overridden to call the cancel handler.
    if (auto* widget = static_cast<QDialog*>(Widget()))
        widget->done(result);
}

void Dialog::MoveTo(int left, int top) {
    Widget()->move(left, top);
}

void Dialog::CenterOnScreen() {
    QWidget* widget = Widget();
    const QScreen* screen = widget->screen();
    const QRect area = screen->geometry();
    // The outer size includes the title bar: 400 pixels on a 1920 wide screen leave (1920 - 400) /
    // 2 = 760 on the left.
    const QSize outer = widget->frameGeometry().size();
    MoveTo(area.left() + (area.width() - outer.width()) / 2,
           area.top() + (area.height() - outer.height()) / 2);
}

void Dialog::MessageBox(const std::string& text) {
    fw::MessageBox(this, text);
}

void Dialog::MoveToTemplatePosition() {
    const DialogUnits units(TemplateFont(Layout().fontName, Layout().pointSize));
    const QPoint origin = ClientOrigin(Widget()->parentWidget());
    MoveTo(origin.x() + units.ToPixelsX(Layout().x), origin.y() + units.ToPixelsY(Layout().y));
}

// Goes in template order, passing over disabled controls and those without an id, which Item could
// not look up. If none qualifies, the focus stays as it is.
void Dialog::FocusFirstTabStop() {
    for (const res::ControlTemplate& item : Layout().controls) {
        if ((item.style & res::kTabStop) == 0 || item.id == res::kNoId)
            continue;
        Control& control = Item<Control>(item.id);
        if (control.IsEnabled()) {
            control.SetFocus();
            return;
        }
    }
}

}  // namespace fw
