/*
 * Runs a template's dialog as a modal window. DoModal creates and places the widget, lets
 * OnInitDialog show the members, then waits in a nested event loop until a handler reaches
 * EndDialog, which leaves the answer in result_ and clears open_. A shared list of running
 * dialogs, innermost last, serves TopModal. FitToTable reworks the template's geometry around a
 * table once that table has its contents.
 */
#include "fw/Dialog.h"

#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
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
    // Erasing by address takes out just this dialog, and leaves the list without a dangling
    // pointer once DoModal is left by any path.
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
    // A main window's own origin lies above its menu bar, so the central widget gives the client
    // corner.
    if (auto* frame = qobject_cast<const QMainWindow*>(owner); frame && frame->centralWidget())
        return frame->centralWidget()->mapToGlobal(QPoint(0, 0));
    return owner->mapToGlobal(QPoint(0, 0));
}

}  // namespace

// The entries point to virtual members, so an override of OnOK or OnCancel runs without a table
// entry of its own.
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

    // Both are set before OnInitDialog, which may already call EndDialog; setting them later would
    // wipe out its answer. Cancel stands if the loop ends without EndDialog.
    open_ = true;
    result_ = kIdCancel;
    const OpenScope scope(*this);
    if (OnInitDialog())
        FocusFirstTabStop();
    // A dialog ended during initialisation must not reach exec, which would show it again and wait
    // for a second answer.
    if (!open_)
        return result_;

    // With test hooks there is no event loop: onModal answers the dialog while it is shown, and
    // one left open is counted and cancelled so that the caller still gets a result.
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
    open_ = false;
    return result_;
}

bool Dialog::OnInitDialog() {
    UpdateData(Exchange::Show);
    return true;
}

void Dialog::OnOK() {
    // The members are taken first, while the controls still hold the input; if the exchange
    // throws, EndDialog is not reached.
    UpdateData(Exchange::Take);
    EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::EndDialog(int result) {
    // The result is stored before done ends the exec loop, because DoModal returns it right after.
    result_ = result;
    open_ = false;
    if (auto* widget = static_cast<QDialog*>(Widget()))
        widget->done(result);
}

void Dialog::MoveTo(int left, int top) {
    Widget()->move(left, top);
}

void Dialog::CenterOnScreen() {
    QWidget* widget = Widget();
    const QScreen* screen = widget->screen();
    // Uses the full screen, not the area left by panels: an outer width of 400 on a 1920 screen
    // starting at 0 gives left 760.
    const QRect area = screen->geometry();
    const QSize outer = widget->frameGeometry().size();
    MoveTo(area.left() + (area.width() - outer.width()) / 2,
           area.top() + (area.height() - outer.height()) / 2);
}

void Dialog::FitToTable(int tableId) {
    QWidget* dialog = Widget();
    // The cast is unchecked, so tableId must name a control whose widget is a QTableView.
    auto* table = static_cast<QTableView*>(Item<Control>(tableId).Widget());
    const QRect tableArea = table->geometry();
    const int frame = 2 * table->frameWidth();
    int wanted = frame + table->verticalHeader()->sizeHint().width();
    for (int column = 0; column < table->model()->columnCount(); ++column)
        wanted += table->columnWidth(column);
    const int rows = table->model()->rowCount();
    const int rowsHeight = table->horizontalHeader()->sizeHint().height() + frame +
                           rows * table->verticalHeader()->defaultSectionSize();

    // The owner's size is the limit of the whole window, frame included.
    const QWidget* owner = dialog->parentWidget();
    // Limits are worked out from the outside in: the owner's size less this window's frame, then
    // less what surrounds the table, leaves the most the table may take.
    const QSize outside = dialog->frameGeometry().size() - dialog->size();
    const QSize limit = owner != nullptr ? owner->frameGeometry().size() - outside
                                         : dialog->screen()->availableGeometry().size() - outside;
    const QSize around = dialog->size() - tableArea.size();
    const QSize most = limit - around;
    int height = std::min(rowsHeight, most.height());
    // Rows that do not fit bring up a vertical scroll bar, whose width must be added before the
    // width is limited.
    if (rowsHeight > height)
        wanted += table->verticalScrollBar()->sizeHint().width();
    const int width = std::min(wanted, most.width());
    // Columns cut off by the limit scroll sideways, and the scroll bar takes a row's room.
    if (wanted > width)
        height =
            std::min(rowsHeight + table->horizontalScrollBar()->sizeHint().height(), most.height());
    // Half the template's width leaves the controls above the table room for themselves.
    const int dw = std::max(width, tableArea.width() / 2) - tableArea.width();
    // Keeps at least three rows' height even for an empty table, unless the limit is lower.
    height = std::max(height,
                      std::min(table->verticalHeader()->defaultSectionSize() * 3, most.height()));
    const int dh = height - tableArea.height();
    // Every comparison uses the table's old rectangle, so the table itself is resized only after
    // the loop.
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget == table)
            continue;
        QRect area = widget->geometry();
        // What stands under the table moves down with its foot.
        if (area.top() >= tableArea.bottom())
            area.translate(0, dh);
        // With a table 200 wide at left 0 and dw -50, a control at 120 moves to 70, while one
        // spanning 10 to 190 narrows by 50. A positive dw widens nothing here.
        if (area.left() > tableArea.center().x()) {
            area.translate(dw, 0);
        } else if (area.right() > tableArea.center().x()) {
            area.setWidth(std::max(0, std::min(area.width(), area.width() + dw)));
        }
        widget->setGeometry(area);
    }
    table->setGeometry(tableArea.adjusted(0, 0, dw, dh));
    dialog->setFixedSize(dialog->size() + QSize(dw, dh));
}

void Dialog::MessageBox(const std::string& text) {
    fw::MessageBox(this, text);
}

void Dialog::MoveToTemplatePosition() {
    // Template positions count in units of the dialog's font: with an average character width of
    // 8, x = 10 lands 20 pixels right of the owner's client corner.
    const DialogUnits units(TemplateFont(Layout().fontName, Layout().pointSize));
    const QPoint origin = ClientOrigin(Widget()->parentWidget());
    MoveTo(origin.x() + units.ToPixelsX(Layout().x), origin.y() + units.ToPixelsY(Layout().y));
}

void Dialog::FocusFirstTabStop() {
    for (const res::ControlTemplate& item : Layout().controls) {
        // Controls without an id cannot be looked up by Item. Template order decides, and if every
        // tab stop is disabled the focus stays as it was.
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
