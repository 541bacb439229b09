/*
 * Checks the main window's menu bar, the contents of its pull-down menus and which commands are
 * enabled. The pull-down tests open a menu by its index on the bar, and ExpectItems compares the
 * entries with a table of command number, caption and enabled state. Two further tests work on
 * single commands: one asks the frame window for their state, the other chooses disabled ones and
 * expects no effect. Menus are addressed by position, so a title inserted into the bar shifts the
 * indexes used here.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <string>
#include <vector>

#include "fw/FrameWindow.h"
#include "support/qt/WindowTest.h"

namespace {

using Menu = WindowTest;

// One expected row of a pull-down. A separator is written as command 0 with an empty caption and
// enabled false.
struct Item {
    int command;
    std::string caption;
    bool enabled;
};

// The size check is fatal and leaves this helper, so the loop cannot index past the end of a
// shorter list; the calling test itself goes on.
void ExpectItems(const std::vector<MenuEntry>& entries, const std::vector<Item>& expected) {
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(entries[i].command, expected[i].command);
        EXPECT_EQ(entries[i].caption, expected[i].caption);
        EXPECT_EQ(entries[i].enabled, expected[i].enabled);
    }
}

TEST_F(Menu, BarShowsEveryTitleWithItsAccessKeyAndNoneIsGrayed) {
    // The order of these actions gives the index for OpenMenu: 0 is the file menu, 1 edit, 3 the
    // hyphen decision, 4 help. The title at index 2 is the one without an access key.
    const QList<QAction*> titles = Frame().Widget()->menuBar()->actions();
    std::vector<std::string> captions;
    for (const QAction* title : titles) {
        captions.push_back(title->text().toStdString());
        EXPECT_TRUE(title->isEnabled()) << captions.back();
    }
    // Help comes last: the opt-in menu stands before it.
    EXPECT_EQ(captions, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "編集(&E)", "ｵﾌﾟｼｮﾝ指定",
                                                  "ﾊｲﾌﾝ判定(&D)", "ﾍﾙﾌﾟ(&H)"}));
}

TEST_F(Menu, FilePullDownAfterTheFirstStart) {
    ExpectItems(OpenMenu(0, "menu_file_first_start"), {
                                                          {57600, "新規作成(&N)\tCtrl+N", false},
                                                          {57601, "開く(&O)...\tCtrl+O", false},
                                                          {57603, "上書き保存(&S)\tCtrl+S", true},
                                                          {57604, "名前を付けて保存(&A)...", true},
                                                          {0, "", false},
                                                          {57616, "以前開いたファイル", false},
                                                          {0, "", false},
                                                          {57665, "終了(&X)", true},
                                                      });
}

TEST_F(Menu, EditPullDownIsAllGrayed) {
    ExpectItems(OpenMenu(1, "menu_edit"), {
                                              {57643, "アンドゥ(&U)\tCtrl+Z", false},
                                              {0, "", false},
                                              {57635, "切り取り(&T)\tCtrl+X", false},
                                              {57634, "コピー(&C)\tCtrl+C", false},
                                              {57637, "貼り付け(&P)\tCtrl+V", false},
                                          });
}

TEST_F(Menu, HelpPullDown) {
    ExpectItems(OpenMenu(4, "menu_help"), {
                                              {57666, "目次\tF1", true},
                                              {0, "", false},
                                              {57664, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", true},
                                          });
}

TEST_F(Menu, HyphenDecisionPullDownStandsBeforeHelp) {
    ExpectItems(OpenMenu(3, "menu_decide"), {
                                                {32769, "判定のしかた(&M)...", true},
                                                {32770, "前回のﾚﾎﾟｰﾄ(&R)...", true},
                                                {32771, "単語の提案(&W)...", true},
                                            });
}

TEST_F(Menu, ItemsFollowTheHandlersOnTheRoute) {
    struct Case {
        const char* name;
        int command;
        bool enabled;
    };
    // Commands 32768 and 57680 stand in none of the pull-down tables above, so only this table
    // covers their state.
    const Case cases[] = {
        {"NewHasNoHandler", 57600, false},   {"OpenHasNoHandler", 57601, false},
        {"SaveByTheDocument", 57603, true},  {"SaveAsByTheDocument", 57604, true},
        {"ExitByTheApp", 57665, true},       {"HelpByTheApp", 57666, true},
        {"AboutByTheApp", 57664, true},      {"OptionsByTheForm", 32768, true},
        {"PasteHasNoHandler", 57637, false}, {"NextPaneHasNoHandler", 57680, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Frame().IsCommandEnabled(c.command), c.enabled);
    }
}

TEST_F(Menu, ChoosingAGrayedItemDoesNothing) {
    EXPECT_FALSE(Choose(57600));
    EXPECT_FALSE(Choose(57637));
    // A false result alone would not show that nothing happened, so the recorded messages and save
    // dialogs must be empty too.
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_TRUE(Hooks().saveDialogProposals.empty());
}

}  // namespace
