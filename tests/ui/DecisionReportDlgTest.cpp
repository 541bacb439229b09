/*
 * Checks the window that shows a decision report as a table: the order and wording of its rows,
 * its size and place, that its cells cannot be edited, the ways to close it, and the message that
 * comes instead when there is no report to show. A test writes a report and the settings that lead
 * to it, then calls OpenReport, which chooses the menu command and runs a script in the window.
 * The Report setting names the file; without it, the vocabulary mode leads to the default file in
 * the Windows directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractItemModel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "decide/HyphenDecision.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/Table.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/qt/TableRows.h"
#include "support/qt/UserInput.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

namespace ids = res::decision_report;

// Eight column names parted by tabs. This line alone is a valid report without rows. It is defined
// before the fixture, which is built from it when the program starts.
const std::string kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";

// A report as a run writes it, backslashes escaped, here with its sure rows first so that the
// window has to move the unsure ones up.
const std::string kFixture = kHeader +
                             "C:\\\\SCANS\\\\A.TXT\t3\tjoin\tdocument\tyes\texam-\tple\texample\n"
                             "C:\\\\SCANS\\\\A.TXT\t8\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n"
                             "C:\\\\SCANS\\\\B.TXT\t1\tjoin\tfolder\tyes\tcon-\tverted\tconverted\n"
                             "C:\\\\SCANS\\\\B.TXT\t5\tjoin\tfallback\tno\tqua-\tgmire\tquagmire\n"
                             "C:\\\\SCANS\\\\B.TXT\t6\tdash\tdash\tyes\tword--\t\tword--\n";

// The last report's window as the user reaches it, from its menu item.
class DecisionReportDlgTest : public WindowTest {
protected:
    SettingsStore& Settings() { return App().Settings(); }
    // The file that is read when the vocabulary mode is stored and no Report setting names
    // another.
    std::string DefaultReportPath() const { return Temp() / "windows/morvane-report.tsv"; }

    // Chooses the menu item; `script` runs in the window if one opens.
    bool OpenReport(const std::function<void(fw::Dialog&)>& script) {
        bool opened = false;
        Hooks().onModal = [&](fw::Dialog& dialog) {
            opened = true;
            EXPECT_EQ(dialog.Layout().id, res::kIdDecisionReport);
            script(dialog);
        };
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // give one.
        EXPECT_TRUE(Choose(res::kIdDecisionReportCommand));
        // The hook refers to locals of this call, so it is cleared before they go.
        Hooks().onModal = nullptr;
        EXPECT_EQ(Hooks().unansweredModals, 0);
        // False is a result of its own and no failure here: the test of missing reports expects
        // it.
        return opened;
    }
};

TEST_F(DecisionReportDlgTest, ShowsTheLastReportUnsureRowsFirst) {
    Settings().Write(keys::kDecideMode, "vocabulary");
    Temp().Write("windows/morvane-report.tsv", kFixture);
    const bool opened = OpenReport([&](fw::Dialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(ids::kTable);
        std::vector<std::string> columns;
        for (int c = 0; c < table.GetColumnCount(); ++c)
            columns.push_back(table.GetColumnText(c));
        EXPECT_EQ(columns, (std::vector<std::string>{"判定", "見直し", "出力のようす", "自信",
                                                     "決め手", "ﾌｧｲﾙ", "行"}));
        // No file of the report is there: each row shows its own words around the line end. An
        // unknown rule is shown as the file has it.
        EXPECT_EQ(
            TableRows(table),
            (Rows{
                {"ﾊｲﾌﾝを残す", "", "non-linear↓", "なし", "接頭辞", "C:\\SCANS\\A.TXT", "8"},
                {"つなげる", "", "quagmire↓", "なし", "fallback", "C:\\SCANS\\B.TXT", "5"},
                {"つなげる", "", "example↓", "あり", "ﾌｧｲﾙの中の単語", "C:\\SCANS\\A.TXT", "3"},
                {"つなげる", "", "converted↓", "あり", "ﾌｫﾙﾀﾞの中の単語", "C:\\SCANS\\B.TXT", "1"},
                {"ﾀﾞｯｼｭ", "", "word--↓", "あり", "ﾀﾞｯｼｭ", "C:\\SCANS\\B.TXT", "6"},
            }));
        // The figures come from the fixture: 5 rows, 2 of them with "no" in the sure column, and 0
        // reviewed.
        EXPECT_EQ(dialog.Item<fw::Static>(ids::kSummary).GetText(),
                  "ﾊｲﾌﾝ 5 個、自信のない 2 個を上に。見直し済み 0 個");
        // What the user sees is what the table holds.
        auto* view = qobject_cast<QTableView*>(table.Widget());
        // The cast gives null if the widget is not a QTableView; the assertion stops the script
        // before it is used.
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel& model = *view->model();
        EXPECT_EQ(model.data(model.index(0, 2)).toString(), "non-linear↓");
        EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "自信");
        EXPECT_TRUE(table.HasFocus());
        EXPECT_EQ(table.GetCurSel(), 0);
        Screenshot("DecisionReportDlg");
        dialog.PressOk();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Hooks().messages.empty());
}

// Every rule a run writes is named in the window's words, never in the file's English.
TEST_F(DecisionReportDlgTest, EveryRuleOfARunIsShownInJapanese) {
    // The rows are made from the program's own list, so a rule added there is tested here without
    // a change to this test.
    const auto& rules = HyphenDecision::kRules;
    std::string report = kHeader;
    // One row for each rule, all marked unsure, so that moving unsure rows up changes nothing and
    // row r still belongs to rules[r].
    for (const std::string_view rule : rules)
        report += "A.TXT\t1\tjoin\t" + std::string(rule) + "\tno\ta\tb\tab\n";
    Settings().Write(keys::kDecideMode, "vocabulary");
    Temp().Write("windows/morvane-report.tsv", report);
    const bool opened = OpenReport([&](fw::Dialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(ids::kTable);
        // The loop below indexes the rules by row number, so the two counts must agree first.
        ASSERT_EQ(table.GetRowCount(), static_cast<int>(std::size(rules)));
        for (int r = 0; r < table.GetRowCount(); ++r) {
            // Column 4 holds the rule that decided, as the list of headings in the test above
            // shows.
            const std::string shown = table.GetText(r, 4);
            SCOPED_TRACE(rules[r]);
            EXPECT_FALSE(shown.empty());
            // In UTF-8 a byte of 0x80 or more belongs to a character outside ASCII. A rule shown
            // as the file has it, such as "fallback", has no such byte and fails.
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](char c) {
                // Where char is signed, these bytes are negative and would never reach 0x80
                // without the cast.
                return static_cast<unsigned char>(c) >= 0x80;
            })) << shown;
        }
        dialog.PressOk();
    });
    EXPECT_TRUE(opened);
}

// The window fits its rows within the main window's size and opens where the options dialog
// opens, over the main window: a small report gives a small window, a long one scrolls.
TEST_F(DecisionReportDlgTest, FitsWithinTheMainWindowAndOpensWhereTheOptionsDo) {
    Settings().Write(keys::kDecideMode, "vocabulary");
    QPoint optionsAt;
    // The options dialog is opened and cancelled first, only to learn where it appears.
    Hooks().onModal = [&](fw::Dialog& dialog) {
        optionsAt = dialog.Widget()->pos();
        dialog.PressCancel();
    };
    ASSERT_TRUE(Choose(res::kIdOptionsCommand));
    // Frame sizes are compared on both sides, so title bar and borders count for both windows.
    const QSize mainWindow = Frame().Widget()->frameGeometry().size();
    std::string many = kHeader;
    // 200 rows are more than fit in the main window's height, while the 5 of the fixture fit
    // without scrolling.
    for (int line = 1; line <= 200; ++line)
        many += "C:\\A.TXT\t" + std::to_string(line) + "\tjoin\tdefault\tno\tab\tc\tabc\n";
    struct Case {
        const char* name;
        std::string report;
    };
    for (const Case& c : {Case{"Small", kFixture}, Case{"Long", many}}) {
        SCOPED_TRACE(c.name);
        // The second case overwrites the small report at the same path.
        Temp().Write("windows/morvane-report.tsv", c.report);
        OpenReport([&](fw::Dialog& dialog) {
            QWidget& window = *dialog.Widget();
            auto* view = static_cast<QTableView*>(dialog.Item<fw::Table>(ids::kTable).Widget());
            EXPECT_EQ(window.pos(), optionsAt);
            EXPECT_LE(window.frameGeometry().width(), mainWindow.width());
            EXPECT_LE(window.frameGeometry().height(), mainWindow.height());
            // Every column is in view at once, unless the main window's width cuts them off.
            int columns = 0;
            for (int column = 0; column < view->model()->columnCount(); ++column)
                columns += view->columnWidth(column);
            // A sum of column widths above the viewport's width is accepted only when the window
            // is already as wide as the main window and may grow no further.
            EXPECT_TRUE(columns <= view->viewport()->width() ||
                        window.frameGeometry().width() == mainWindow.width())
                << columns << " of " << view->viewport()->width();
            // A scroll bar whose maximum is 0 has nowhere to go, which means the rows fit.
            const bool scrolls = view->verticalScrollBar()->maximum() > 0;
            EXPECT_EQ(scrolls, std::string(c.name) == "Long");
            Screenshot(std::string("DecisionReportDlg_") + c.name);
            dialog.PressOk();
        });
    }
}

TEST_F(DecisionReportDlgTest, TheTableCannotBeEditedAsText) {
    Settings().Write(keys::kDecideMode, "vocabulary");
    Temp().Write("windows/morvane-report.tsv", kFixture);
    const std::string before = ReadBytes(DefaultReportPath());
    OpenReport([&](fw::Dialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(ids::kTable);
        auto* view = static_cast<QTableView*>(table.Widget());
        // The rule cell of the first row shown, "non-linear", whose rule "prefix" appears as 接頭辞.
        const QModelIndex cell = view->model()->index(0, 4);
        EXPECT_FALSE(view->model()->flags(cell) & Qt::ItemIsEditable);
        // Keys act on the current cell, so it has to be set, and the view focused, before they are
        // sent.
        view->setCurrentIndex(cell);
        view->setFocus();
        // Both usual ways to begin editing in a Qt item view are tried: the edit key F2 and simply
        // typing a character.
        user::Key(*view, Qt::Key_F2);
        user::Keys(*view, "x");
        EXPECT_EQ(table.GetText(0, 4), "接頭辞");
        EXPECT_EQ(view->model()->data(cell).toString(), "接頭辞");
        dialog.PressOk();
    });
    EXPECT_EQ(ReadBytes(DefaultReportPath()), before);
    // Reviews go to a file of their own beside the report. Opening the window and pressing OK must
    // not create it.
    EXPECT_FALSE(Exists(Temp() / "windows/morvane-reviewed.tsv")) << "nothing was answered";
}

// No mode is stored, so the rule is in force, and the Report setting alone makes a report
// available.
TEST_F(DecisionReportDlgTest, TheReportSettingNamesTheFileAlsoUnderTheRule) {
    const std::string path = Temp().Write(
        "d/reports/default-run.tsv", kHeader + "C:\\A.TXT\t2\tjoin\tfilter\tyes\tab\tc\tabc\n");
    Settings().Write(keys::kDecideReport, path);
    // A second report lies at the default path. If the window read that one, five rows would come
    // up in place of the one expected.
    Temp().Write("windows/morvane-report.tsv", kFixture);
    const bool opened = OpenReport([&](fw::Dialog& dialog) {
        EXPECT_EQ(TableRows(dialog.Item<fw::Table>(ids::kTable)),
                  (Rows{{"つなげる", "", "abc↓", "あり", "いつものﾙｰﾙ", "C:\\A.TXT", "2"}}));
        dialog.PressCancel();
    });
    EXPECT_TRUE(opened);
}

TEST_F(DecisionReportDlgTest, EscAndTheCloseBoxCloseIt) {
    Settings().Write(keys::kDecideMode, "vocabulary");
    // A report with just its heading still opens the window, with an empty table.
    Temp().Write("windows/morvane-report.tsv", kHeader);
    const struct {
        const char* name;
        std::function<void(fw::Dialog&)> close;
    } closings[] = {
        {"Escape", [](fw::Dialog& d) { user::Key(*d.Widget()->focusWidget(), Qt::Key_Escape); }},
        {"CloseBox", [](fw::Dialog& d) { d.Widget()->close(); }},
        {"Enter", [](fw::Dialog& d) { user::Key(*d.Widget()->focusWidget(), Qt::Key_Return); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(OpenReport([&](fw::Dialog& dialog) {
            EXPECT_EQ(dialog.Item<fw::Table>(ids::kTable).GetRowCount(), 0);
            c.close(dialog);
            EXPECT_FALSE(dialog.IsOpen());
        }));
        // No dialog may be left open when the next way of closing is tried.
        EXPECT_EQ(fw::Dialog::TopModal(), nullptr);
    }
}

// `setUp` creates what the case needs on disk and its result is stored as the Report setting;
// `vocabulary` decides whether the vocabulary mode is stored with it.
struct MissingCase {
    const char* name;
    std::function<std::string(const TempDir&)> setUp;  // gives the Report setting, or ""
    bool vocabulary;
    std::string message;  // the first line of the message
    bool namesThePath;
};

TEST_F(DecisionReportDlgTest, WithoutAReportAMessageSaysWhyAndNothingOpens) {
    const MissingCase cases[] = {
        {"NoReportWanted", [](const TempDir&) { return ""; }, false, strings::kNoReportWanted,
         false},
        {"NotWrittenYet", [](const TempDir&) { return ""; }, true, strings::kNoReportYet, true},
        {"ReportSettingNotWrittenYet", [](const TempDir& t) { return t / "gone.tsv"; }, false,
         strings::kNoReportYet, true},
        {"Folder", [](const TempDir& t) { return t.MakeDir("folder.tsv"); }, false,
         strings::kReportUnreadable, true},
        {"Pipe",
         [](const TempDir& t) {
             // Opening a pipe for reading normally waits until someone writes to it, so a window
             // that opened it like a plain file would hang this test. It has to be reported as
             // unreadable.
             const std::string fifo = t / "pipe.tsv";
             EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             return fifo;
         },
         false, strings::kReportUnreadable, true},
        {"NotAReport",
         [](const TempDir& t) { return t.Write("notes.tsv", "This is no re-\nport.\n"); }, true,
         strings::kNotAReport, true},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one set of hooks, and each expects exactly one message.
        Hooks().messages.clear();
        const std::string report = c.setUp(Temp());
        // Both settings are written in each case, so that neither keeps its value from the case
        // before.
        Settings().Write(keys::kDecideReport, report);
        Settings().Write(keys::kDecideMode, c.vocabulary ? "vocabulary" : "");
        // The file the message should speak of: the one from the setting, or the default when
        // there is none.
        const std::string path = report.empty() ? DefaultReportPath() : report;

        // The script runs only if a window opens after all. It closes that window, so the case
        // fails on the result and does not leave a dialog open.
        EXPECT_FALSE(OpenReport([](fw::Dialog& dialog) { dialog.PressOk(); }));
        ASSERT_EQ(Hooks().messages.size(), 1u);
        const fw::test::ShownMessage& shown = Hooks().messages.front();
        // Only the first line is compared, since the path may follow it. In a message of one line,
        // find gives npos and substr takes the whole text.
        EXPECT_EQ(shown.text.substr(0, shown.text.find('\n')), c.message);
        // Compared in both directions: the path must be in the message where the case says so, and
        // must be absent when no report was wanted.
        EXPECT_EQ(shown.text.find(path) != std::string::npos, c.namesThePath) << shown.text;
        EXPECT_EQ(shown.caption, strings::kAppTitle);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        EXPECT_EQ(shown.ownerTemplate, 0);
    }
}

}  // namespace
