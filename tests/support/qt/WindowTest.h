#pragma once

#include <gtest/gtest.h>

#include <Qt>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/TestHooks.h"
#include "platform/ProgramPaths.h"
#include "support/TempDir.h"

class CMorvaneApp;
class CMorvaneView;
class QWidget;

namespace fw {
class FrameWindow;
class Window;
}  // namespace fw

// One item of a pull-down as the user sees it once the pull-down has opened.
struct MenuEntry {
    int command;          // 0 for a separator
    std::string caption;  // as shown, UTF-8, with "&" before the access key
    bool enabled;
};

// Base of the window tests. Starts the program as InitInstance does (no event loop) in a world
// of its own: a temporary folder holding the program file (bin/morvane), its installed data
// (share/morvane/, empty until a test writes there), the Windows directory (windows/), the folders
// of drive C: (c/, also the working folder) and D: (d/, both in the settings' Drives section) and
// the runtime folder of the instance lock (run/). Message boxes, modal dialogs, the save dialog and
// the help viewer answer through fw's test hooks; nothing waits for a person.
//
// The verbs act as a user would on the innermost open dialog (from inside Hooks().onModal),
// else on the form.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    void SetUp() override;
    void TearDown() override;

    // Runs after the folders exist and before the program starts: write settings or files, or
    // change the working folder, here.
    virtual void BeforeStart() {}

    const TempDir& Temp() const { return temp_; }
    const std::string& DriveC() const { return driveC_; }  // host folder of C:
    const std::string& DriveD() const { return driveD_; }  // host folder of D:
    const ProgramPaths& Paths() const { return paths_; }
    // Makes `hostFolder` the process's working folder (restored after the test).
    void ChangeFolder(const std::string& hostFolder);

    CMorvaneApp& App() { return *app_; }
    fw::FrameWindow& Frame();
    CMorvaneView& View();
    fw::test::Hooks& Hooks() { return **hooks_; }
    // The window the verbs act on: the innermost open dialog, else the form.
    fw::Window& Target();

    // Clicks a push button or check box.
    void Click(int id);
    // Types into an edit box at its cursor, one key per character, each a change of the user.
    void Type(int id, const std::string& text);
    // Types into an edit box as a user who first puts the caret before character `caret`
    // (counted in characters): Home, then Right `caret` times.
    void TypeAt(int id, int caret, const std::string& text);
    // Chooses a menu command as the user would: its pull-down opens (updating the items) and
    // the item is chosen if it is enabled. False when it is disabled or not in the menu.
    bool Choose(int command);
    // Double-clicks the list entry that is exactly `entry` (the bytes GetText gives).
    void DoubleClick(int id, const std::string& entry);
    // Presses and releases a key on the focus control of the target window (or of the main
    // window), so the shortcut table sees it first.
    void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens pull-down `index` of the menu bar, reads its items and closes it again; with a name,
    // also writes a PNG of the main window with the pull-down open.
    std::vector<MenuEntry> OpenMenu(int index, const std::string& screenshotName = "") {
        return ReadMenu(index, screenshotName.empty() ? "" : ScreenshotPath(screenshotName));
    }

    // Writes MORVANE_TEST_OUTPUT_DIR/name.png of the target window (dialogs with a caption
    // bar), or of the main window when no dialog is open.
    void Screenshot(const std::string& name) { SaveScreenshot(ScreenshotPath(name)); }
    void Screenshot(const std::string& name, QWidget& widget) {
        SaveScreenshot(ScreenshotPath(name), widget);
    }
    static std::string ScreenshotPath(const std::string& name) {
#ifdef MORVANE_TEST_OUTPUT_DIR
        return std::string(MORVANE_TEST_OUTPUT_DIR) + "/" + name + ".png";
#else
        return name + ".png";
#endif
    }

private:
    std::vector<MenuEntry> ReadMenu(int index, const std::string& pngPath);
    void SaveScreenshot(const std::string& pngPath);
    void SaveScreenshot(const std::string& pngPath, QWidget& widget);
    void RestoreEnvironment();

    TempDir temp_;
    std::string driveC_;
    std::string driveD_;
    ProgramPaths paths_;
    std::string oldFolder_;
    std::optional<std::string> oldRuntimeDir_;
    std::optional<fw::test::ScopedHooks> hooks_;
    std::unique_ptr<CMorvaneApp> app_;
};
