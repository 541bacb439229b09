/*
 * Builds the main window from its resources and connects its menus and shortcuts to the command
 * route. LoadFrame must run first, because it creates the widget that SetView, FitClientArea, Show
 * and Close use without a check. Menu items and shortcuts both end in RouteCommand.
 * IsCommandEnabled walks the same targets, so graying a pull-down item and handling its command
 * rest on one list.
 */
#include "fw/FrameWindow.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "fw/AcceleratorFilter.h"
#include "fw/Application.h"
#include "fw/Document.h"
#include "fw/FormView.h"
#include "fw/MainWindowWidget.h"
#include "fw/MenuCaption.h"
#include "fw/MenuCommand.h"
#include "fw/QtText.h"
#include "fw/RecentFileMenu.h"
#include "fw/WindowImage.h"

namespace fw {
namespace {

// Commands from 0xF000 on belong to the system menu and are never grayed by the route.
constexpr int kFirstSystemCommand = 0xF000;

// The working folder as recent-file paths begin with it: the host path and a "/".
std::string CurrentFolder() {
    char buffer[4096];
    // getcwd fails when the path and its terminator do not fit the buffer or the folder no longer
    // exists; the result is then empty.
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return {};
    std::string folder = buffer;
    // The root folder already ends in "/" and stays as it is, while "/home" becomes "/home/".
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

Qt::WindowFlags Flags(FrameStyle style) {
    if (style == FrameStyle::Overlapped)
        return Qt::Window;
    // CustomizeWindowHint drops the default title bar buttons, so only those listed here appear
    // and the maximize button stays away.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

struct FrameWindow::Impl {
    std::unique_ptr<MainWindowWidget> widget;
    FrameStyle style = FrameStyle::Overlapped;
    FormView* view = nullptr;
    Document* document = nullptr;
};

FrameWindow::FrameWindow() : impl_(std::make_unique<Impl>()) {}

FrameWindow::~FrameWindow() {
    // The form's widget belongs to the form, not to this window.
    if (impl_->widget != nullptr) {
        // A widget taken out of the main window is still its child, so without clearing the parent
        // it would be deleted along with the window.
        if (QWidget* form = impl_->widget->takeCentralWidget())
            form->setParent(nullptr);
    }
}

bool FrameWindow::LoadFrame(const FrameResources& resources) {
    impl_->widget = std::make_unique<MainWindowWidget>(
        [] {
            // Without an application object nothing can put the close off.
            Application* app = Application::Instance();
            return app == nullptr || app->MayCloseMainWindow();
        },
        [] {
            if (Application* app = Application::Instance())
                app->OnMainWindowClosed();
        });
    MainWindowWidget& window = *impl_->widget;
    impl_->style = resources.style;
    window.setWindowFlags(Flags(resources.style));
    window.setWindowTitle(ToQt(resources.caption));
    const QIcon icon(ToQt(resources.iconPath));
    if (!icon.isNull()) {
        window.setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }

    QMenuBar* bar = window.menuBar();
    for (const res::MenuItem& item : resources.menu) {
        if (item.kind == res::MenuItem::Kind::Command) {
            QAction* action = bar->addAction(MenuCaption(item.caption));
            action->setData(item.command);
            // The handler holds its own copy of the id, because `item` belongs to the caller's
            // resources, which need not outlive this call.
            const int command = item.command;
            QObject::connect(action, &QAction::triggered,
                             [this, command] { RouteCommand(command); });
            continue;
        }
        QMenu* popup = bar->addMenu(MenuCaption(item.caption));
        for (const res::MenuItem& entry : item.items) {
            if (entry.kind == res::MenuItem::Kind::Separator) {
                popup->addSeparator();
                continue;
            }
            popup->addAction(MenuCaption(entry.caption))->setData(entry.command);
        }
        // The signal comes before the pull-down is drawn, so the user sees the updated items.
        QObject::connect(popup, &QMenu::aboutToShow, [this, popup] { UpdatePopup(*popup); });
        // One connection on the pull-down covers all its actions, including any added to it later.
        QObject::connect(popup, &QMenu::triggered,
                         [this](QAction* action) { RouteCommand(CommandOf(action)); });
    }

    auto* accelerators = new AcceleratorFilter(
        window, resources.accelerators, [this](int command) { return IsCommandEnabled(command); },
        [this](int command) { RouteCommand(command); });
    // Installed on the application object, the filter sees the events of every widget and not just
    // those sent to the main window.
    qApp->installEventFilter(accelerators);
    return true;
}

void FrameWindow::SetView(FormView& view, Document& document) {
    impl_->view = &view;
    impl_->document = &document;
    // Qt makes the form's widget a child of the main window here; the destructor undoes this.
    impl_->widget->setCentralWidget(view.Widget());
}

void FrameWindow::FitClientArea(int width, int height) {
    QMainWindow& window = *impl_->widget;
    QMenuBar* bar = window.menuBar();
    // A menu bar can wrap into more rows when the window is narrow, so its height is asked for at
    // the new width where the bar supports that.
    const int menuHeight =
        bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
    // A form of 400 by 300 pixels under a menu bar 22 pixels high needs a window of 400 by 322.
    const QSize size(width, height + menuHeight);
    if (impl_->style == FrameStyle::Fixed) {
        // This sets the minimum and maximum size together, so the user cannot resize the window,
        // yet a later call can still change it.
        window.setFixedSize(size);
    } else {
        window.resize(size);
    }
    // Applies the new geometry now instead of at a later pass of the event loop.
    window.layout()->activate();
}

void FrameWindow::Show() {
    impl_->widget->show();
}

void FrameWindow::Close() {
    impl_->widget->close();
}

std::array<CommandTarget*, 4> FrameWindow::CommandRoute() {
    // The form and document are null until SetView, and so is the application when there is none;
    // both walks over the route skip nulls.
    return {impl_->view, impl_->document, this, Application::Instance()};
}

bool FrameWindow::RouteCommand(int command) {
    // 0 is what CommandOf gives for an item without a command, so no target is asked.
    if (command == 0)
        return false;
    for (CommandTarget* target : CommandRoute()) {
        // The first target that returns true ends the walk; one that returns false lets the next
        // have the command.
        if (target != nullptr && target->OnNotify(command, Notify::Command))
            return true;
    }
    return false;
}

bool FrameWindow::IsCommandEnabled(int command) {
    for (const CommandTarget* target : CommandRoute()) {
        if (target != nullptr && target->HasHandler(command, Notify::Command))
            return true;
    }
    return false;
}

void FrameWindow::UpdatePopup(QMenu& popup) {
    const Application* app = Application::Instance();
    // The recent-file items are refreshed before the loop below, so it reads the actions as Update
    // leaves them.
    if (app != nullptr && RecentFileMenu::Holds(popup))
        RecentFileMenu::Update(popup, app->RecentFiles(), CurrentFolder());
    for (QAction* action : popup.actions()) {
        const int command = CommandOf(action);
        // These items keep the state they have. Save, 57603 or 0xE103, lies below 0xF000 and so is
        // grayed when no target handles it.
        if (command == 0 || command >= kFirstSystemCommand ||
            RecentFileMenu::IsRecentFileCommand(command)) {
            continue;
        }
        action->setEnabled(IsCommandEnabled(command));
    }
}

QMainWindow* FrameWindow::Widget() const {
    return impl_->widget.get();
}

bool FrameWindow::SaveScreenshot(const std::string& pngPath) const {
    return impl_->widget != nullptr && SaveWindowImage(*impl_->widget, pngPath);
}

}  // namespace fw
