/*
 * Starts the program inside a temporary world and drives it through its widgets, without an event
 * loop of its own. SetUp makes folders, environment and settings first, then the hooks, then the
 * application; TearDown goes the opposite way. The verbs find their control through Target() or
 * the main window and then send keys, clicks or menu actions, whose handlers run before the verb
 * returns.
 */
#include "support/qt/WindowTest.h"

#include "support/qt/UserInput.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/FrameWindow.h"
#include "fw/ListBox.h"
#include "fw/WindowImage.h"
#include "settings/SettingsStore.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

// A menu action carries its command number as its data; an action without data counts as 0.
int CommandOf(const QAction* action) {
    return action->data().isValid() ? action->data().toInt() : 0;
}

std::string WorkingFolder() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
}

void CreateParent(const std::string& path) {
    // A bare name such as "form.png" has an empty parent, and there is no folder to create.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
}

}  // namespace

// Constructor and destructor are defined here because the header only declares CMorvaneApp, and
// deleting it through the unique_ptr needs the complete type.
WindowTest::WindowTest() = default;

WindowTest::~WindowTest() = default;

void WindowTest::SetUp() {
    driveC_ = temp_.MakeDir("c");
    driveD_ = temp_.MakeDir("d");
    temp_.MakeDir("bin");
    paths_.programFile = temp_ / "bin/morvane";
    paths_.windowsDir = temp_.MakeDir("windows");
    const std::string runtime = temp_.MakeDir("run");
    // Replaces the mode with exactly 0700, whatever the umask left: a runtime folder must be open
    // to its owner alone.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    // The value is copied before setenv, which may invalidate the pointer from getenv. An empty
    // optional means the variable was not set.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
        oldRuntimeDir_ = old;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    oldFolder_ = WorkingFolder();
    ChangeFolder(driveC_);

    SettingsStore settings(paths_.SettingsFile());
    settings.WriteString("Drives", "C", driveC_);
    settings.WriteString("Drives", "D", driveD_);

    BeforeStart();
    // The hooks stand before the application exists, so that a message box during its start
    // reaches them too.
    hooks_.emplace();
    app_ = std::make_unique<CMorvaneApp>(paths_);
    ASSERT_TRUE(app_->InitInstance());
    Frame().Widget()->activateWindow();
    // No event loop runs, so the events pending from start and activation are delivered here.
    QApplication::processEvents();
}

void WindowTest::TearDown() {
    // The application goes while the hooks are still in place. The working folder is restored
    // last, but still before temp_ is destroyed with the fixture and removes that folder.
    app_.reset();
    hooks_.reset();
    RestoreEnvironment();
}

void WindowTest::RestoreEnvironment() {
    if (!oldFolder_.empty() && ::chdir(oldFolder_.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << oldFolder_;
    if (oldRuntimeDir_) {
        setenv("XDG_RUNTIME_DIR", oldRuntimeDir_->c_str(), 1);
    } else {
        // A variable that was unset before is removed again, not left behind as an empty string.
        unsetenv("XDG_RUNTIME_DIR");
    }
}

void WindowTest::ChangeFolder(const std::string& hostFolder) {
    if (::chdir(hostFolder.c_str()) != 0)
        ADD_FAILURE() << "cannot change to " << hostFolder;
}

fw::FrameWindow& WindowTest::Frame() {
    return *app_->MainWindow();
}

CMorvaneView& WindowTest::View() {
    // The cast is unchecked: it holds only while the active view is a CMorvaneView.
    return static_cast<CMorvaneView&>(*app_->ActiveView());
}

fw::Window& WindowTest::Target() {
    if (fw::Dialog* dialog = fw::Dialog::TopModal())
        return *dialog;
    return View();
}

void WindowTest::Click(int id) {
    auto* button = qobject_cast<QAbstractButton*>(Target().Item<fw::Control>(id).Widget());
    ASSERT_NE(button, nullptr) << "control " << id << " is no button";
    // Qt ignores click() on a disabled button, so the test goes on without a failure here.
    button->click();
}

void WindowTest::Type(int id, const std::string& text) {
    fw::Edit& edit = Target().Item<fw::Edit>(id);
    edit.SetFocus();
    user::Keys(*edit.Widget(), text);
}

void WindowTest::TypeAt(int id, int caret, const std::string& text) {
    fw::Edit& edit = Target().Item<fw::Edit>(id);
    edit.SetFocus();
    // Home gives a known starting point, whatever the caret's position was; with `caret` 2, two
    // Rights then put it before the third character.
    user::Key(*edit.Widget(), Qt::Key_Home);
    for (int i = 0; i < caret; ++i)
        user::Key(*edit.Widget(), Qt::Key_Right);
    user::Keys(*edit.Widget(), text);
}

bool WindowTest::Choose(int command) {
    QMenuBar* bar = Frame().Widget()->menuBar();
    for (QAction* title : bar->actions()) {
        QMenu* popup = title->menu();
        if (popup == nullptr) {
            if (CommandOf(title) == command) {
                title->trigger();
                return true;
            }
            continue;
        }
        // The pull-down is not really shown here, so its items are updated by hand before their
        // enabled state is read.
        Frame().UpdatePopup(*popup);
        for (QAction* item : popup->actions()) {
            // Separators are left out explicitly, since one without data would match command 0.
            if (CommandOf(item) != command || item->isSeparator())
                continue;
            if (!item->isEnabled())
                return false;
            item->trigger();
            return true;
        }
    }
    return false;
}

void WindowTest::DoubleClick(int id, const std::string& entry) {
    fw::ListBox& list = Target().Item<fw::ListBox>(id);
    int index = -1;
    // The search stops at the first match, so of equal entries the topmost is clicked.
    for (int i = 0; i < list.GetCount() && index < 0; ++i) {
        if (list.GetText(i) == entry)
            index = i;
    }
    ASSERT_GE(index, 0) << "list " << id << " has no entry " << entry;
    user::DoubleClick(list, index);
}

void WindowTest::PressKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* window =
        fw::Dialog::TopModal() != nullptr ? fw::Dialog::TopModal()->Widget() : Frame().Widget();
    // This is the window's own focus child, known even when the window is not active. With none,
    // the window itself gets the key.
    QWidget* focus = window->focusWidget();
    user::Key(focus != nullptr ? *focus : *window, key, modifiers);
}

std::vector<MenuEntry> WindowTest::ReadMenu(int index, const std::string& pngPath) {
    QMainWindow& window = *Frame().Widget();
    // value() gives a null pointer for an index out of range, which the next check reports.
    QAction* title = window.menuBar()->actions().value(index);
    if (title == nullptr || title->menu() == nullptr) {
        ADD_FAILURE() << "no pull-down " << index;
        return {};
    }
    QMenu& popup = *title->menu();
    const QPoint below = window.menuBar()->actionGeometry(title).bottomLeft();
    // popup() returns at once, where exec() would wait for a choice.
    popup.popup(window.menuBar()->mapToGlobal(below));

    std::vector<MenuEntry> entries;
    for (const QAction* item : popup.actions()) {
        if (item->isSeparator()) {
            entries.push_back({0, "", false});
        } else {
            entries.push_back({CommandOf(item), item->text().toStdString(), item->isEnabled()});
        }
    }
    if (!pngPath.empty()) {
        QImage image = fw::WindowImage(window);
        QPainter painter(&image);
        // The pull-down is a window of its own and is missing from the main window's image, so it
        // is painted in. With the window's origin at (100, 50) on the screen, the pull-down at
        // (110, 70) and an image offset of (3, 25), it lands at (13, 45).
        const QPoint offset = window.mapFromGlobal(popup.pos()) + fw::WindowImageOffset(window);
        painter.drawImage(offset, popup.grab().toImage());
        painter.end();
        CreateParent(pngPath);
        EXPECT_TRUE(image.save(QString::fromStdString(pngPath), "PNG")) << pngPath;
    }
    // Hidden only now, after the image has been taken from the open pull-down.
    popup.hide();
    return entries;
}

void WindowTest::SaveScreenshot(const std::string& pngPath) {
    if (fw::Dialog* dialog = fw::Dialog::TopModal()) {
        SaveScreenshot(pngPath, *dialog->Widget());
    } else {
        SaveScreenshot(pngPath, *Frame().Widget());
    }
}

void WindowTest::SaveScreenshot(const std::string& pngPath, QWidget& widget) {
    CreateParent(pngPath);
    EXPECT_TRUE(fw::SaveWindowImage(widget, pngPath)) << pngPath;
}
