/*
 * Checks the dialog that proposes hyphenated words found in the folder's files for the user's word
 * list. The folder and an existing list are written before the window starts, and the pattern
 * typed into the form decides which files are searched. OpenProposals chooses the menu item and
 * runs a script if the dialog opens, and the list file is read afterwards to see what was added.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "FormTest.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/Table.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "support/qt/TableRows.h"
#include "support/qt/UserInput.h"
#include "ui/CMorvaneApp.h"

namespace {

namespace ids = res::learned_words;

// The folder writes "non-", "self-" and "well-" with their hyphens, and splits each at a line end.
constexpr const char* kA =
    "non-linear, non-linear, non-free, self-evident, well-known, nonlinear\r\n"
    "a non-\r\nlinear one, a non-\r\nfree one, a self-\r\nevident truth, a well-\r\nknown fact\r\n";

// The word proposals of C:\jobs\*.ocr (host c/jobs), from their menu item.
class LearnedWordsDlgTest : public FormTest {
protected:
    void BeforeStart() override {
        Temp().Write("c/jobs/a.ocr", kA);
        // Outside "*.ocr", so its "self-" must not add to the counts; under "*.txt" it is searched
        // alone and yields no proposal.
        Temp().Write("c/jobs/b.txt", "the self-\r\nmade one\r\n");
        // The user's list holds one of them already, in other letter case.
        Temp().Write("windows/morvane.lst", "Well-\r\nzeta-\r\n");
        ChangeFolder(Temp() / "c/jobs");
    }
    void SetUp() override {
        FormTest::SetUp();
        TypePattern("*.ocr");
    }

    // Returns whether the dialog opened, since not opening is the expected result when there is
    // nothing to propose. Checks use EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    bool OpenProposals(const std::function<void(fw::Dialog&)>& script) {
        bool opened = false;
        Hooks().onModal = [&](fw::Dialog& dialog) {
            opened = true;
            EXPECT_EQ(dialog.Layout().id, res::kIdLearnedWords);
            script(dialog);
        };
        EXPECT_TRUE(Choose(res::kIdLearnedWordsCommand));
        Hooks().onModal = nullptr;
        EXPECT_EQ(Hooks().unansweredModals, 0);
        return opened;
    }
    static void Keys(fw::Dialog& dialog, const std::string& keys) {
        user::Keys(*dialog.Widget()->focusWidget(), keys);
    }
    std::string List() const { return Bytes("windows/morvane.lst"); }
};

TEST_F(LearnedWordsDlgTest, ListsTheWordsWithTheirEvidenceAndAddsTheChosenOnes) {
    EXPECT_TRUE(OpenProposals([&](fw::Dialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(ids::kTable);
        EXPECT_EQ(table.GetColumnText(3), "ﾊｲﾌﾝつき");
        // "non-" counts 3 in the hyphenated column, from "non-linear" twice and "non-free" once,
        // while the examples name each word once. "well-" is missing because the list already has
        // "Well-": letter case does not count.
        EXPECT_EQ(TableRows(table), (Rows{
                                        {"しない", "non-", "2", "3", "1", "non-linear, non-free"},
                                        {"しない", "self-", "1", "1", "0", "self-evident"},
                                    }));
        EXPECT_EQ(dialog.Item<fw::Static>(ids::kSummary).GetText(),
                  "ﾌｧｲﾙ 1 個の中で、いつもﾊｲﾌﾝつきで書かれている単語が 2 個ありました");
        EXPECT_TRUE(table.HasFocus());
        // Y accepts the row and moves on; Space toggles and stays, so two of them leave "self-"
        // refused.
        Keys(dialog, "y");
        EXPECT_EQ(table.GetText(0, 0), "する");
        EXPECT_EQ(table.GetCurSel(), 1);
        Keys(dialog, "  ");
        EXPECT_EQ(table.GetText(1, 0), "しない");
        Screenshot("LearnedWordsDlg");
        user::Key(*dialog.Widget()->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.IsOpen());
    }));
    // Only the accepted word is added, in alphabetical order regardless of case: by plain
    // character codes "Well-" would come before "non-".
    EXPECT_EQ(List(), "non-\r\nWell-\r\nzeta-\r\n");
}

TEST_F(LearnedWordsDlgTest, CancelAddsNothing) {
    EXPECT_TRUE(OpenProposals([&](fw::Dialog& dialog) {
        // Both rows are accepted first, so there is something for Escape to discard.
        Keys(dialog, "yy");
        user::Key(*dialog.Widget()->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.IsOpen());
    }));
    EXPECT_EQ(List(), "Well-\r\nzeta-\r\n");
}

TEST_F(LearnedWordsDlgTest, WithoutProposalsAMessageSaysSoAndNothingOpens) {
    TypePattern("*.txt");
    // The script only closes a dialog that opens by mistake, so that the test fails instead of
    // hanging.
    EXPECT_FALSE(OpenProposals([](fw::Dialog& dialog) { dialog.PressCancel(); }));
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text, strings::kNoLearnedWords);
    // No file matches this pattern, which gets a message of its own; the first one is still in the
    // hooks, hence index 1.
    TypePattern("*.doc");
    EXPECT_FALSE(OpenProposals([](fw::Dialog& dialog) { dialog.PressCancel(); }));
    ASSERT_EQ(Hooks().messages.size(), 2u);
    EXPECT_EQ(Hooks().messages[1].text, strings::kNoFiles);
}

}  // namespace
