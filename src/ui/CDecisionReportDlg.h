#pragma once

#include <memory>
#include <string>

#include "decide/DecisionReport.h"
#include "decide/ReportReview.h"
#include "decide/ReviewContext.h"
#include "fw/CommandTarget.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/Table.h"

class PinnedDecisions;

// "前回のﾚﾎﾟｰﾄの見直し" (template 106): the last run's decision report as a review, where the
// options dialog opens, sized to its rows within the main window. The rows come unsure first, each
// with how the output reads at its hyphen; J, K and L, or Space and a click on the decision, switch
// the current row among removing the hyphen, keeping it and leaving the line end. "変換し直す"
// converts the form's folder again as Start does, pinning the answers; "単語ﾘｽﾄへ" puts the row's
// word on the exception word list. The answers are kept beside the settings file whenever they are
// used and when the review closes (OK, Esc or the close box), and the next review takes them back.
class CDecisionReportDlg : public fw::Mapped<CDecisionReportDlg, fw::Dialog> {
public:
    CDecisionReportDlg(DecisionReport report, std::string path);

    // Finds the last run's report as the run names it and shows it; when there is none, or it
    // cannot be read, or it is no report, a message says so and nothing opens.
    static void ShowLast();

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    friend Mapped;
    static const fw::NotifyMap<CDecisionReportDlg> kNotifications;

    void OnSwitch();
    void OnSelChange();
    void OnConvertAgain();
    void OnAddWord();

    // Puts a report (the first, or the one a new run wrote) under review.
    void Review(DecisionReport report);
    // Takes back the answers of an earlier review; a file that cannot be read is told.
    void RestoreAnswers();
    // The answers kept beside the settings; null when there are none yet or they cannot be
    // read, which is told.
    std::shared_ptr<const PinnedDecisions> LoadAnswers();
    void ShowRows();
    void ShowSummary(const std::string& note = "");
    void ShowChosenRow();
    std::string Cell(int row, int column);
    // Writes the answers where the next run and review find them; false, with a message, when
    // they could not be written.
    bool SaveAnswers();

    std::string m_strPath;
    std::string m_strAnswersPath;
    std::unique_ptr<ReportReview> m_review;
    std::unique_ptr<ReviewContext> m_context;
    bool m_bAnswered = false;  // answers not written yet

    fw::Static* m_pPath = nullptr;
    fw::Static* m_pSummary = nullptr;
    fw::Table* m_pTable = nullptr;
};
