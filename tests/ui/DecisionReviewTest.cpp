/*
 * Drives the review of hyphen decisions through its dialog and checks the table, the previews, the
 * messages and the files left behind. SetUp converts two small inputs first, because the review
 * works on the report of an earlier Start. Review then chooses the menu item and runs a test's
 * script while the dialog is open, so cells and focus are checked inside the script, and converted
 * text, stored answers and the word list once it has returned. An input added later needs another
 * Start before the review can show it.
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
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/qt/UserInput.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

namespace ids = res::decision_report;
namespace existing = res::existing_output;

// By the rules alone (no dictionary, no evidence) every hyphen of a.ocr is unsure: line 1 keeps
// "non-" as a prefix, line 2 joins "hy-phen", line 3 leaves "pre-" before "and". b.ocr writes
// "well-known" elsewhere, so its split one is kept, and sure.
constexpr const char* kA =
    "a non-\r\nlinear map and a hy-\r\nphen here, then pre-\r\nand post-war\r\n";
constexpr const char* kB = "the well-known fact, a well-\r\nknown one\r\n";

// The review of a run of C:\jobs\*.ocr (host c/jobs), whose report the Start before wrote.
class DecisionReview : public FormTest {
protected:
    // The decision mode and the dictionary go straight into the settings file through a store
    // opened just for this, since they must be in place before the Start in SetUp decides the
    // hyphens.
    void BeforeStart() override {
        Temp().Write("c/jobs/a.ocr", kA);
        Temp().Write("c/jobs/b.ocr", kB);
        SettingsStore settings(Paths().SettingsFile());
        settings.Write(keys::kDecideMode, "vocabulary");
        settings.Write(keys::kDecideDictionary, "none");
        ChangeFolder(Temp() / "c/jobs");
    }
    // Start runs once here so that the outputs and the report exist. A.TXT and B.TXT are taken
    // from then on, which is why converting again writes A.000 and B.000, or asks first in naming
    // mode 1. The assertion pins the starting point: "non-" kept, "hy-" joined, "pre-" left at its
    // line end.
    void SetUp() override {
        FormTest::SetUp();
        TypePattern("*.ocr");
        Click(res::form::kStart);
        ASSERT_EQ(Job("A.TXT"),
                  "a non-linear\r\nmap and a hyphen\r\nhere, then pre-\r\nand post-war\r\n");
    }

    // Opens the review from its menu item and runs `script` in it; dialogs that open over it
    // (the existing-output question) go to `other`.
    void Review(const std::function<void(fw::Dialog&)>& script,
                const std::function<void(fw::Dialog&)>& other = nullptr) {
        bool opened = false;
        // The hook gets each modal dialog that opens, the review as well as a question on top of
        // it, so the layout id picks the script. A test that passes no `other` fails as soon as a
        // second dialog turns up.
        Hooks().onModal = [&](fw::Dialog& dialog) {
            if (dialog.Layout().id != res::kIdDecisionReport) {
                ASSERT_TRUE(other) << "dialog " << dialog.Layout().id;
                other(dialog);
                return;
            }
            opened = true;
            script(dialog);
        };
        ASSERT_TRUE(Choose(res::kIdDecisionReportCommand));
        // The lambda holds references to `opened` and to both scripts, which end with this call,
        // so it must not stay installed.
        Hooks().onModal = nullptr;
        EXPECT_TRUE(opened);
        EXPECT_EQ(Hooks().unansweredModals, 0);
    }

    // Keys as the user types them on the control that has the focus.
    static void Keys(fw::Dialog& dialog, const std::string& keys) {
        // The focus is looked up at each call, so once a script has tabbed to a button its keys go
        // there and no longer to the table.
        user::Keys(*dialog.Widget()->focusWidget(), keys);
    }
    static void Press(fw::Dialog& dialog, int key) {
        user::Key(*dialog.Widget()->focusWidget(), key);
    }
    static std::string Cell(fw::Dialog& dialog, int row, int column) {
        return dialog.Item<fw::Table>(ids::kTable).GetText(row, column);
    }
    static std::string Text(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::Static>(id).GetText();
    }

    std::string Job(const std::string& name) const { return Bytes("c/jobs/" + name); }
    std::string Answers() const { return Bytes("windows/morvane-reviewed.tsv"); }
};

TEST_F(DecisionReview, ShowsEachRowAsTheOutputReadsAndEachChoiceOfTheChosenOne) {
    Review([&](fw::Dialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(ids::kTable);
        ASSERT_EQ(table.GetRowCount(), 4);
        // A row applies only its own decision to the two source lines around its hyphen. Row 0
        // keeps "non-" yet still ends in "hy-", and row 1 still starts with "linear", although
        // A.TXT has moved that word up a line. The arrow marks the line break.
        EXPECT_EQ(Cell(dialog, 0, 2), "a non-linear↓map and a hy-");
        EXPECT_EQ(Cell(dialog, 1, 2), "linear map and a hyphen↓here, then pre-");
        EXPECT_EQ(Cell(dialog, 2, 2), "phen here, then pre-↓and post-war");
        // The three unsure rows of a.ocr come first, the sure one of b.ocr last.
        EXPECT_EQ(Cell(dialog, 3, 3), strings::kSure);
        // The three previews show the same row under each possible answer, whatever is chosen; the
        // mark tells which one holds, here keeping.
        EXPECT_EQ(Text(dialog, ids::kJoinOutput), "a nonlinear↓map and a hy-");
        EXPECT_EQ(Text(dialog, ids::kKeepOutput), "a non-linear↓map and a hy-");
        EXPECT_EQ(Text(dialog, ids::kLeaveOutput), "a non-↓linear map and a hy-");
        EXPECT_EQ(Text(dialog, ids::kKeepMark), strings::kChosenMark);
        EXPECT_EQ(Text(dialog, ids::kJoinMark), "");
        // Moving the selection must refresh both the previews and the mark: row 1 was joined by
        // the rules, so the mark moves from keep to join.
        Press(dialog, Qt::Key_Down);
        EXPECT_EQ(Text(dialog, ids::kJoinMark), strings::kChosenMark);
        EXPECT_EQ(Text(dialog, ids::kLeaveOutput), "linear map and a hy-↓phen here, then pre-");
        Screenshot("DecisionReviewDlg");
        dialog.PressOk();
    });
}

TEST_F(DecisionReview, KeysAnswerTheRowsAndConvertingAgainPinsTheAnswers) {
    Review([&](fw::Dialog& dialog) {
        // J joins the first row and moves on, K keeps the second, Space turns the third from
        // leaving to joining and stays there.
        Keys(dialog, "jk ");
        EXPECT_EQ(dialog.Item<fw::Table>(ids::kTable).GetCurSel(), 2);
        EXPECT_EQ(Cell(dialog, 0, 0), strings::kJoin);
        EXPECT_EQ(Cell(dialog, 1, 0), strings::kKeep);
        EXPECT_EQ(Cell(dialog, 2, 0), strings::kJoin);
        EXPECT_EQ(Cell(dialog, 2, 1), strings::kReviewedMark);
        EXPECT_EQ(Cell(dialog, 3, 1), "");
        EXPECT_EQ(Text(dialog, ids::kSummary), "ﾊｲﾌﾝ 4 個、自信のない 3 個を上に。見直し済み 3 個");
        Screenshot("DecisionReviewDlgAnswered");
        // Tab to the button after Close, and Enter presses it.
        Press(dialog, Qt::Key_Tab);
        Press(dialog, Qt::Key_Tab);
        EXPECT_TRUE(dialog.Item<fw::Button>(ids::kConvertAgain).HasFocus());
        Press(dialog, Qt::Key_Return);
        // Converting again leaves the dialog open and reports in the summary, so the rows of the
        // new report can be checked in the same script.
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(Text(dialog, ids::kSummary), "C:\\jobs\\ を見直した判定 3 個で変換し直しました");
        // The new report's rows come from the answers, sure now.
        EXPECT_EQ(Cell(dialog, 0, 4), "見直した判定");
        EXPECT_EQ(Cell(dialog, 0, 3), strings::kSure);
        Press(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.IsOpen());
    });
    // Joining drops the hyphen (nonlinear, preand) and keeping retains it (hy-phen). In each case
    // the second half moves up to the first, so "post-war" begins a line of its own. The hyphen
    // inside "post-war" is not at a line end and never was a row.
    EXPECT_EQ(Job("A.000"),
              "a nonlinear\r\nmap and a hy-phen\r\nhere, then preand\r\npost-war\r\n");
    // None of the answers concerns b.ocr, so its second conversion must equal its first.
    EXPECT_EQ(Job("B.000"), Job("B.TXT"));
    EXPECT_EQ(Answers(),
              "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n"
              "a.ocr\t1\tjoin\treviewed\tyes\tnon-\tlinear\tnonlinear\n"
              "a.ocr\t2\tkeep\treviewed\tyes\thy-\tphen\thy-phen\n"
              "a.ocr\t3\tjoin\treviewed\tyes\tpre-\tand\tpreand\n");
    EXPECT_TRUE(Hooks().messages.empty());
}

TEST_F(DecisionReview, ConvertingAgainAsksAboutATakenNameAsStartDoes) {
    // Mode 1 is stored only now, after the Start in SetUp, so the question first comes up when the
    // review converts again.
    App().Settings().Write(keys::kNamingMode, 1);
    int questions = 0;
    Review(
        [&](fw::Dialog& dialog) {
            Keys(dialog, "l");
            Click(ids::kConvertAgain);
            dialog.PressOk();
        },
        [&](fw::Dialog& question) {
            EXPECT_EQ(question.Layout().id, res::kIdExistingOutput);
            ++questions;
            Click(existing::kOverwrite);
            Click(fw::kIdOk);
        });
    // One question each for A.TXT and B.TXT, both written by the first Start.
    EXPECT_EQ(questions, 2);
    // L leaves "non-" at its line end, so "linear" stays on the second line; "hy-" was not
    // answered and is joined by the rules as before.
    EXPECT_EQ(Job("A.TXT"),
              "a non-\r\nlinear map and a hyphen\r\nhere, then pre-\r\nand post-war\r\n");
}

TEST_F(DecisionReview, TheAnswersStayForTheNextReview) {
    Review([&](fw::Dialog& dialog) {
        Press(dialog, Qt::Key_Down);
        // A click on the decision cell changes the answer, here from join to keep. Escape then
        // closes the review without converting, and the answer must be on disk all the same.
        user::Click(dialog.Item<fw::Table>(ids::kTable), 1, 0);
        EXPECT_EQ(Cell(dialog, 1, 0), strings::kKeep);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_NE(Answers().find("a.ocr\t2\tkeep\treviewed\tyes\thy-\tphen\thy-phen\n"),
              std::string::npos)
        << Answers();
    Review([&](fw::Dialog& dialog) {
        EXPECT_EQ(Cell(dialog, 1, 0), strings::kKeep);
        EXPECT_EQ(Cell(dialog, 1, 1), strings::kReviewedMark);
        // Only the answered row carries the mark; row 0 still shows the decision of the rules.
        EXPECT_EQ(Cell(dialog, 0, 1), "");
        dialog.PressOk();
    });
}

TEST_F(DecisionReview, ARowWhoseTextChangedIsDecidedAgainAndTold) {
    Review([&](fw::Dialog& dialog) {
        Keys(dialog, "jk");
        // The input changes after the answers are given: "non-" and "linear" still match the first
        // answer, but "hy-" is now followed by "phon" instead of "phen".
        Temp().Write("c/jobs/a.ocr", "a non-\r\nlinear map and a hy-\r\nphon here\r\n");
        Click(ids::kConvertAgain);
        dialog.PressOk();
    });
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text,
              "ﾌｧｲﾙが変わっていたので、見直した判定のうち 1 個は判定し直しました\na.ocr:2");
    EXPECT_EQ(Hooks().messages[0].ownerTemplate, res::kIdDecisionReport);
    EXPECT_EQ(Job("A.000"), "a nonlinear\r\nmap and a hyphon\r\nhere\r\n");
}

TEST_F(DecisionReview, TheWordListKeepsTheChosenRowsWord) {
    Review([&](fw::Dialog& dialog) {
        // From the table, Close, Convert again, then the word list's button.
        for (int i = 0; i < 3; ++i)
            Press(dialog, Qt::Key_Tab);
        EXPECT_TRUE(dialog.Item<fw::Button>(ids::kAddWord).HasFocus());
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(Text(dialog, ids::kSummary),
                  "「non-」を単語ﾘｽﾄに入れました。この語のﾊｲﾌﾝは残します");
        EXPECT_EQ(Cell(dialog, 0, 0), strings::kKeep);
        EXPECT_EQ(Cell(dialog, 0, 1), strings::kReviewedMark);
        // The focus is still on the button, so Enter asks for the same word again. That brings a
        // message and no second entry in the list.
        Press(dialog, Qt::Key_Return);
        ASSERT_EQ(Hooks().messages.size(), 1u);
        EXPECT_EQ(Hooks().messages[0].text, strings::kAlreadyListed);
        dialog.PressOk();
    });
    EXPECT_EQ(Bytes("windows/morvane.lst"), "non-\r\n");
}

TEST_F(DecisionReview, ADashIsNoWordForTheList) {
    Temp().Write("c/jobs/c.ocr", "a dash--\r\nhere\r\n");
    // SetUp's report does not know c.ocr yet; this Start makes one with the dash in its last row.
    Click(res::form::kStart);
    Review([&](fw::Dialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(ids::kTable);
        table.SetCurSel(table.GetRowCount() - 1);
        EXPECT_EQ(Cell(dialog, table.GetRowCount() - 1, 0), strings::kDash);
        // A dash has no halves to join, so J leaves the row as it is. The single message counted
        // below comes from the word list button, not from this key.
        Keys(dialog, "j");
        EXPECT_EQ(Cell(dialog, table.GetRowCount() - 1, 0), strings::kDash);
        Click(ids::kAddWord);
        dialog.PressOk();
    });
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text, strings::kDashIsNoWord);
    EXPECT_FALSE(Exists(Temp() / "windows/morvane.lst"));
}

}  // namespace
