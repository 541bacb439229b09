#include "ui/CDecisionReportDlg.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "decide/DecideSettings.h"
#include "decide/DecisionReportPath.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "fw/MessageBox.h"
#include "fw/PathText.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"
#include "ui/ReasonText.h"
#include "ui/ShownPath.h"

namespace {

namespace ids = res::decision_report;

// kReportSummary with the number of rows for %1 and of unsure ones for %2.
std::string SummaryText(const DecisionReport& report) {
    std::string text = strings::kReportSummary;
    text.replace(text.find("%1"), 2, std::to_string(report.RowCount()));
    text.replace(text.find("%2"), 2, std::to_string(report.UnsureCount()));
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

// The cell as the window shows it: the decision, rule and sure columns in the window's words.
std::string ShownField(int column, std::string_view field) {
    const std::string& name = DecisionReport::Columns()[static_cast<std::size_t>(column)];
    if (name == "decision")
        return Shown(strings::kReportDecisions, field);
    if (name == "rule")
        return Shown(strings::kReportRules, field);
    if (name == "sure")
        return Shown(strings::kReportSure, field);
    return std::string(field);
}

std::vector<std::string> ShownColumns() {
    std::vector<std::string> columns;
    for (const std::string& column : DecisionReport::Columns())
        columns.push_back(Shown(strings::kReportColumns, column));
    return columns;
}

void Tell(const std::string& text) {
    fw::MessageBox(nullptr, text);
}

}  // namespace

CDecisionReportDlg::CDecisionReportDlg(DecisionReport report, std::string path)
    : Dialog(res::DecisionReportTemplate()),
      m_report(std::move(report)),
      m_strPath(std::move(path)) {}

void CDecisionReportDlg::ShowLast() {
    SettingsStore& settings = fw::Application::Instance()->Settings();
    const std::string path = DecisionReportPath(DecideSettings::Read(settings), settings.Path());
    // Named as the form names paths, with the reasons in the window's words.
    const std::string shown = ShownPath(fw::Application::Instance()->Dos(), path);
    if (path.empty())
        return Tell(strings::kNoReportWanted);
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
    CDecisionReportDlg dlg(std::move(*report), shown);
    dlg.DoModal();
}

void CDecisionReportDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(ids::kPath, m_pPath);
    dx.Control(ids::kSummary, m_pSummary);
    dx.Control(ids::kTable, m_pTable);
}

bool CDecisionReportDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    fw::SetPathText(*m_pPath, m_strPath);
    m_pSummary->SetText(SummaryText(m_report));
    const auto rows = static_cast<int>(
        std::min<std::size_t>(m_report.RowCount(), std::numeric_limits<int>::max()));
    m_pTable->SetContent(ShownColumns(), rows, [this](int row, int column) {
        return ShownField(column, m_report.Field(static_cast<std::size_t>(row),
                                                 static_cast<std::size_t>(column)));
    });
    // Placed as the options dialog is, at its template's place over the main window.
    FitToTable(ids::kTable);
    return true;
}
