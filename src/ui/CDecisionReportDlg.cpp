/*
 * Shows a run's decision report row by row and collects the user's own decisions on its hyphens.
 * ShowLast loads the report and opens the dialog; Review puts it into m_review, which holds rows
 * and answers, and builds m_context, which gives the output around a hyphen. The table takes its
 * cells from both through Cell, so after a changed answer it needs only a Refresh, while the
 * summary and the chosen row's outputs are set anew. Answers pass through a file, from which a new
 * conversion and a later review load them, and m_bAnswered marks those not yet written.
 */
#include "ui/CDecisionReportDlg.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "conversion/WordListFile.h"
#include "decide/DecideSettings.h"
#include "decide/DecisionReportPath.h"
#include "decide/PinnedDecisions.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "fw/MessageBox.h"
#include "fw/PathText.h"
#include "platform/AnsiText.h"
#include "platform/StagedFile.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"
#include "ui/CMorvaneView.h"
#include "ui/FilledText.h"
#include "ui/ReasonText.h"
#include "ui/ShownPath.h"

namespace {

namespace ids = res::decision_report;
using Action = HyphenDecision::Action;

// The decisions in the order of the keys J, K and L, and of the outputs under the table.
constexpr Action kChoices[] = {Action::Join, Action::Keep, Action::Leave};
// Both arrays run parallel to kChoices: one index means the same decision in all three, which
// ShowChosenRow relies on.
constexpr int kOutputs[] = {ids::kJoinOutput, ids::kKeepOutput, ids::kLeaveOutput};
constexpr int kMarks[] = {ids::kJoinMark, ids::kKeepMark, ids::kLeaveMark};

// The output beside the decision, where the eye goes first.
enum Column { kDecision, kReviewed, kOutput, kSure, kRule, kFile, kLine };

// The output around a hyphen on one line, its line break marked, in the code of its text.
std::string OutputText(const ReviewContext::Around& around) {
    // If either half is not UTF-8, the marks added around the text are the Shift-JIS ones.
    const bool utf8 = IsUtf8(around.lineEnd) && IsUtf8(around.nextStart);
    const std::string more = utf8 ? strings::kMoreText : strings::kMoreTextShiftJis;
    return (around.cutBefore ? more : "") + around.lineEnd +
           (utf8 ? strings::kLineBreakMark : strings::kLineBreakMarkShiftJis) + around.nextStart +
           (around.cutAfter ? more : "");
}

// Replaces the first "%d", so "%d rows" with 12 gives "12 rows". The text must hold one: without
// it find gives npos and replace throws std::out_of_range.
std::string WithCount(std::string text, std::size_t count) {
    text.replace(text.find("%d"), 2, std::to_string(count));
    return text;
}

// The rows decided again because their text changed, a few of them by name.
std::string DecidedAgainText(const PinnedDecisions::Outcome& outcome) {
    constexpr std::size_t kShown = 10;
    std::string text = WithCount(strings::kDecidedAgain, outcome.changed.size());
    for (std::size_t i = 0; i < outcome.changed.size() && i < kShown; ++i)
        text += "\n" + outcome.changed[i].file + ":" + std::to_string(outcome.changed[i].line);
    // With 12 changed rows, ten are named above and this line counts the other 2.
    if (outcome.changed.size() > kShown)
        text += "\n" + WithCount(strings::kMoreProblems, outcome.changed.size() - kShown);
    return text;
}

// The window's word for a value of the report file, or the value itself.
template <std::size_t N>
std::string Shown(const strings::ReportWord (&words)[N], std::string_view value) {
    for (const strings::ReportWord& word : words) {
        if (value == word.inFile)
            return word.shown;
    }
    return std::string(value);
}

// The report's own columns by their names in the file, in the window's words, and the review's.
const std::vector<std::string>& Columns() {
    // The order must follow the Column enum, because Cell chooses its value by the same index.
    static const std::vector<std::string> columns{Shown(strings::kReportColumns, "decision"),
                                                  strings::kColumnReviewed,
                                                  strings::kColumnOutput,
                                                  Shown(strings::kReportColumns, "sure"),
                                                  Shown(strings::kReportColumns, "rule"),
                                                  Shown(strings::kReportColumns, "file"),
                                                  Shown(strings::kReportColumns, "line")};
    return columns;
}

void Tell(const std::string& text) {
    fw::MessageBox(nullptr, text);
}

SettingsStore& Settings() {
    return fw::Application::Instance()->Settings();
}

const ProgramPaths& Paths() {
    return fw::Application::Instance()->Paths();
}

// The cast is unchecked: there must be an active view, and it must be a CMorvaneView.
CMorvaneView& Form() {
    return static_cast<CMorvaneView&>(*fw::Application::Instance()->ActiveView());
}

// A path as the form names it.
std::string PathShown(const std::string& path) {
    return ShownPath(fw::Application::Instance()->Dos(), path);
}

}  // namespace

const fw::NotifyMap<CDecisionReportDlg> CDecisionReportDlg::kNotifications = {
    {ids::kTable, fw::Notify::Changed, &CDecisionReportDlg::OnSwitch},
    {ids::kTable, fw::Notify::SelChanged, &CDecisionReportDlg::OnSelChange},
    {ids::kConvertAgain, fw::Notify::Clicked, &CDecisionReportDlg::OnConvertAgain},
    {ids::kAddWord, fw::Notify::Clicked, &CDecisionReportDlg::OnAddWord},
};

// The report goes under review before the window exists, since OnInitDialog restores answers into
// m_review and shows its rows.
CDecisionReportDlg::CDecisionReportDlg(DecisionReport report, std::string path)
    : Mapped(res::DecisionReportTemplate()),
      m_strPath(std::move(path)),
      m_strAnswersPath(ReviewedDecisionsPath(Settings().Path())) {
    Review(std::move(report));
}

void CDecisionReportDlg::ShowLast() {
    const std::string path =
        DecisionReportPath(DecideSettings::Read(Settings()), Settings().Path());
    // Named as the form names paths, with the reasons in the window's words.
    const std::string shown = PathShown(path);
    if (path.empty())
        return Tell(strings::kNoReportWanted);
    // Three failures are told apart: no file yet, a file that cannot be read, told with its
    // reason, and a file that reads but is no report, for which Load returns nothing instead of
    // throwing.
    std::optional<DecisionReport> report;
    try {
        report = DecisionReport::Load(path);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return Tell(std::string(strings::kNoReportYet) + "\n" + shown);
        return Tell(std::string(strings::kReportUnreadable) + "\n" + shown + ": " +
                    ReasonText(error.code()));
    }
    if (!report)
        return Tell(std::string(strings::kNotAReport) + "\n" + shown);
    CDecisionReportDlg dlg(std::move(*report), path);
    dlg.DoModal();
}

void CDecisionReportDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(ids::kPath, m_pPath);
    dx.Control(ids::kSummary, m_pSummary);
    dx.Control(ids::kTable, m_pTable);
}

bool CDecisionReportDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    fw::SetPathText(*m_pPath, PathShown(m_strPath));
    // The keys come back in OnSwitch as 0, 1 and 2, the indexes of kChoices.
    m_pTable->SetSwitchColumn(kDecision, "JKL");
    // Comes before ShowRows, so that the first summary already counts the restored answers.
    RestoreAnswers();
    ShowRows();
    m_pTable->SetColumnWidths({50, 26, 146, 20, 36, 30});
    // Placed as the options dialog is, at its template's place over the main window.
    FitToTable(ids::kTable);
    return true;
}

// With unwritten answers, a failed save keeps the dialog open; with none, it closes without
// writing.
void CDecisionReportDlg::OnOK() {
    if (!m_bAnswered || SaveAnswers())
        EndDialog(fw::kIdOk);
}

void CDecisionReportDlg::OnCancel() {
    // Nothing answered is given up: what cannot be kept has been told.
    if (m_bAnswered)
        SaveAnswers();
    // Closes even after a failed save, unlike OnOK, so an answers file that cannot be written does
    // not hold the user here.
    EndDialog(fw::kIdCancel);
}

void CDecisionReportDlg::OnSwitch() {
    const fw::Table::Request asked = m_pTable->Requested();
    const auto row = static_cast<std::size_t>(asked.row);
    // A value of 0 or more names a decision directly; a negative one asks for the row's next
    // decision in turn.
    if (asked.value >= 0)
        m_review->Choose(row, kChoices[asked.value]);
    else
        m_review->ChooseNext(row);
    m_bAnswered = true;
    m_pTable->Refresh();
    // Called without a note, so a message such as the one for an added word gives way to the
    // counts.
    ShowSummary();
    ShowChosenRow();
}

void CDecisionReportDlg::OnSelChange() {
    ShowChosenRow();
}

void CDecisionReportDlg::OnConvertAgain() {
    // The run is pinned to the answers as read back from the file, so they must be written first;
    // if either step fails, nothing is converted.
    if (!SaveAnswers())
        return;
    const std::shared_ptr<const PinnedDecisions> decisions = LoadAnswers();
    if (!decisions)
        return;
    const std::optional<RunSummary> summary = Form().Convert(decisions);
    // Without an outcome for the pinned answers there is nothing to tell, and the present review
    // stays.
    if (!summary || !summary->reviewed)
        return;
    if (!summary->reviewed->changed.empty())
        MessageBox(DecidedAgainText(*summary->reviewed));
    // The run wrote a new report: the review goes on with it.
    try {
        // Review replaces m_review and the answers in it, so they are restored from the file
        // before the rows are shown. If the file is no report, the review in place goes on.
        if (std::optional<DecisionReport> report = DecisionReport::Load(m_strPath)) {
            Review(std::move(*report));
            RestoreAnswers();
            ShowRows();
        }
    } catch (const std::system_error&) {
        // The report of the run before stays under review.
    }
    // Must come after ShowRows, which writes the counts into the same control and would wipe out
    // this note.
    ShowSummary(FilledText(strings::kConvertedAgain, Form().Folder(),
                           std::to_string(summary->reviewed->applied)));
}

void CDecisionReportDlg::OnAddWord() {
    // A negative row means that none is chosen; it has to be ruled out before the casts to
    // std::size_t below, where -1 would become a huge index.
    const int row = m_pTable->GetCurSel();
    if (row < 0)
        return MessageBox(strings::kNoRowChosen);
    if (!m_review->Choosable(static_cast<std::size_t>(row)))
        return MessageBox(strings::kDashIsNoWord);
    const std::string word = m_review->Left(static_cast<std::size_t>(row));
    std::vector<std::string> added;
    try {
        added = WordListFile::Add(Paths().WordListToRead(), Paths().WordListFile(), {word});
    } catch (const std::system_error& error) {
        return MessageBox(std::string(strings::kWordListNotSaved) + "\n" +
                          PathShown(Paths().WordListFile()) + ": " + ReasonText(error.code()));
    }
    // Add returns the words it really added. None means that the list already held this one, and
    // the answers stay untouched.
    if (added.empty())
        return MessageBox(strings::kAlreadyListed);
    // Goes by the word and not by the row, so other rows may change too and the whole table is
    // refreshed.
    m_review->KeepEvery(word);
    m_bAnswered = true;
    m_pTable->Refresh();
    ShowSummary(FilledText(strings::kWordAdded, word));
    ShowChosenRow();
}

// The context is made from *m_review, so it is dropped before that object is replaced and built
// again from the new one.
void CDecisionReportDlg::Review(DecisionReport report) {
    m_context.reset();
    m_review = std::make_unique<ReportReview>(std::move(report));
    m_context = std::make_unique<ReviewContext>(*m_review, [](const std::string& file) {
        // The form's folder is asked for at each call, not fixed when the report is loaded. The
        // file name is appended as it stands, so the folder must already end in its separator.
        return fw::Application::Instance()->Dos().ToHost(Form().Folder() + file);
    });
}

void CDecisionReportDlg::RestoreAnswers() {
    if (const std::shared_ptr<const PinnedDecisions> answers = LoadAnswers())
        m_review->Restore(*answers);
}

std::shared_ptr<const PinnedDecisions> CDecisionReportDlg::LoadAnswers() {
    const std::string unreadable =
        std::string(strings::kAnswersUnreadable) + "\n" + PathShown(m_strAnswersPath);
    try {
        return std::make_shared<const PinnedDecisions>(PinnedDecisions::Load(m_strAnswersPath));
    } catch (const PinnedDecisions::Malformed& bad) {
        // A malformed file is told by its line, as in "path:12"; a failed read is told by its
        // reason instead.
        MessageBox(unreadable + ":" + std::to_string(bad.Line()));
    } catch (const std::system_error& error) {
        // A missing file is normal before the first save, so it gives null without a message.
        if (error.code() != std::errc::no_such_file_or_directory)
            MessageBox(unreadable + ": " + ReasonText(error.code()));
    }
    return nullptr;
}

void CDecisionReportDlg::ShowRows() {
    // The table counts rows in int; a longer report is cut at the largest int instead of turning
    // into a wrong or negative count.
    const auto rows = static_cast<int>(
        std::min<std::size_t>(m_review->RowCount(), std::numeric_limits<int>::max()));
    // The callback goes through m_review at each call, so it reads whichever review is in place at
    // that moment.
    m_pTable->SetContent(Columns(), rows,
                         [this](int row, int column) { return Cell(row, column); });
    // In an empty table -1 leaves no row chosen, the case that ShowChosenRow and OnAddWord test
    // for.
    m_pTable->SetCurSel(rows > 0 ? 0 : -1);
    ShowSummary();
    ShowChosenRow();
}

// A note takes the place of the counts until the next call without one.
void CDecisionReportDlg::ShowSummary(const std::string& note) {
    if (!note.empty())
        return m_pSummary->SetText(note);
    const DecisionReport& report = m_review->Report();
    // FilledText puts in the row and unsure counts first; WithCount then sets the number of
    // answers at the "%d" still left in the result.
    m_pSummary->SetText(
        WithCount(FilledText(strings::kReviewSummary, std::to_string(report.RowCount()),
                             std::to_string(report.UnsureCount())),
                  m_review->AnswerCount()));
}

void CDecisionReportDlg::ShowChosenRow() {
    const int row = m_pTable->GetCurSel();
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        std::string output;
        std::string mark;
        // Without a chosen row both texts stay empty, which clears what an earlier row left in the
        // controls.
        if (row >= 0) {
            const auto chosen = static_cast<std::size_t>(row);
            output = OutputText(m_context->AsOutput(chosen, kChoices[i]));
            // A row that cannot be decided still shows its three outputs, but none of them is
            // marked as chosen.
            if (m_review->Choosable(chosen) && m_review->Decision(chosen) == kChoices[i])
                mark = strings::kChosenMark;
        }
        Item<fw::Static>(kOutputs[i]).SetText(output);
        Item<fw::Static>(kMarks[i]).SetText(mark);
    }
}

std::string CDecisionReportDlg::Cell(int row, int column) {
    const auto at = static_cast<std::size_t>(row);
    switch (column) {
        case kDecision:
            return Shown(strings::kReportDecisions,
                         HyphenDecision::ActionName(m_review->Decision(at)));
        case kReviewed:
            return m_review->Reviewed(at) ? strings::kReviewedMark : "";
        case kSure:
            return Shown(strings::kReportSure, m_review->Report().Field(at, ReportReview::kSure));
        case kRule:
            return Shown(strings::kReportRules, m_review->Report().Field(at, ReportReview::kRule));
        case kOutput:
            // Built from the current decision and not the report's, so a switched row reads
            // differently at the next Refresh.
            return OutputText(m_context->AsOutput(at, m_review->Decision(at)));
        case kFile:
            return m_review->Report().Field(at, ReportReview::kFile);
        case kLine:
            return m_review->Report().Field(at, ReportReview::kLine);
        default:
            return {};
    }
}

bool CDecisionReportDlg::SaveAnswers() {
    const std::error_code error = ReplaceEntryWith(m_strAnswersPath, m_review->DecisionsText());
    if (error) {
        MessageBox(std::string(strings::kReviewNotSaved) + "\n" + PathShown(m_strAnswersPath) +
                   ": " + ReasonText(error));
        return false;
    }
    // Cleared only after a successful write, so that closing the dialog tries a failed save again.
    m_bAnswered = false;
    return true;
}
