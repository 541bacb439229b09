#pragma once

#include <string>

#include "decide/DecisionReport.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/Table.h"

// "前回のﾚﾎﾟｰﾄ" (template 106): the last run's decision report as a read-only table, the
// unsure rows first, centred on the screen and closed by OK, Esc or the close box.
class CDecisionReportDlg : public fw::Dialog {
public:
    CDecisionReportDlg(DecisionReport report, std::string path);

    // Finds the last run's report as the run names it and shows it; when there is none, or it
    // cannot be read, or it is no report, a message says so and nothing opens.
    static void ShowLast();

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    DecisionReport m_report;
    std::string m_strPath;

    fw::Static* m_pPath = nullptr;
    fw::Static* m_pSummary = nullptr;
    fw::Table* m_pTable = nullptr;
};
