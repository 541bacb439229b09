/*
 * Checks the help command and the shortcut keys that have no command behind them. The help tests
 * ask for the index with or without a help file in the temporary folder, then look at the viewer's
 * text, the recorded request or the failure message. The key test presses each key in turn and
 * checks that the hooks have recorded nothing.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "fw/Application.h"
#include "fw/FrameWindow.h"
#include "fw/HelpViewer.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

using Help = WindowTest;

// The count is asserted first because messages[0] is read after it.
void ExpectHelpFailed(fw::test::Hooks& hooks) {
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, "ヘルプの起動に失敗しました。");
    EXPECT_EQ(hooks.messages[0].caption, "Morvane for Windows");
    EXPECT_EQ(hooks.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(Help, IndexShowsTheInstalledHelpFile) {
    Temp().Write("share/morvane/morvane.HLP",
                 "<html><body><h2>Morvane ヘルプ</h2><p>使い方</p></body></html>");
    ASSERT_TRUE(Choose(57666));
    EXPECT_EQ(Hooks().helpRequests,
              (std::vector<std::string>{Temp() / "share/morvane/morvane.HLP"}));
    EXPECT_TRUE(Hooks().messages.empty());
    auto* viewer = qobject_cast<QTextBrowser*>(App().Help().Widget());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->toPlainText().contains(QString::fromUtf8("使い方")));
    EXPECT_EQ(viewer->textCursor().position(), 0);
    Screenshot("help_viewer", *viewer);
}

TEST_F(Help, PlainTextHelpIsShownAsItIs) {
    Temp().Write("share/morvane/morvane.HLP", "Morvane <usage>\n");
    ASSERT_TRUE(Choose(57666));
    auto* viewer = qobject_cast<QTextBrowser*>(App().Help().Widget());
    ASSERT_NE(viewer, nullptr);
    // Taken as HTML, <usage> would be dropped as an unknown tag and the line break would be
    // folded.
    EXPECT_EQ(viewer->toPlainText(), "Morvane <usage>\n");
}

TEST_F(Help, AMissingHelpFileIsReported) {
    ASSERT_TRUE(Choose(57666));
    ExpectHelpFailed(Hooks());
}

TEST_F(Help, AViewerThatCannotStartIsReported) {
    // The file is there, so the failure comes from the viewer and not from a missing file.
    Temp().Write("share/morvane/morvane.HLP", "help");
    Hooks().helpFails = true;
    ASSERT_TRUE(Choose(57666));
    ExpectHelpFailed(Hooks());
}

TEST_F(Help, F1OpensTheIndex) {
    PressKey(Qt::Key_F1);
    // This test writes no help file, so it checks the request and not the outcome.
    EXPECT_EQ(Hooks().helpRequests.size(), 1u);
}

using ShortcutKeys = WindowTest;

struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

const Key kKeysWithoutEffect[] = {
    {"CtrlN", Qt::Key_N, Qt::ControlModifier},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier},
    {"F6", Qt::Key_F6, Qt::NoModifier},
    {"ShiftF6", Qt::Key_F6, Qt::ShiftModifier},
    {"CtrlInsert", Qt::Key_Insert, Qt::ControlModifier},
    {"AltBackspace", Qt::Key_Backspace, Qt::AltModifier},
};

TEST_F(ShortcutKeys, CommandsWithoutHandlersDoNothing) {
    for (const Key& k : kKeysWithoutEffect) {
        SCOPED_TRACE(k.name);
        // The hooks are not cleared between keys, so a message caused by one key also fails the
        // checks of the keys after it; the first trace names the culprit.
        PressKey(k.key, k.modifiers);
        EXPECT_TRUE(Hooks().messages.empty());
        EXPECT_TRUE(Hooks().saveDialogProposals.empty());
        EXPECT_TRUE(Hooks().helpRequests.empty());
        EXPECT_EQ(Hooks().unansweredModals, 0);
        EXPECT_EQ(Hooks().beeps, 0);
        EXPECT_TRUE(Frame().Widget()->isVisible());
        EXPECT_TRUE(App().ActiveDocument() != nullptr);
    }
    Screenshot("main_window_after_keys");
}

}  // namespace
