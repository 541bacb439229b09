#include "ui/CDecisionReportDlg.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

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

namespace {

namespace ids = res::decision_report;

// kReportSummary with the number of rows for %1 and of unsure ones for %2.
std::string SummaryText(const DecisionReport& report) {
    std::string text = strings::kReportSummary;
    text.replace(text.find("%1"), 2, std::to_string(report.RowCount()));
    text.replace(text.find("%2"), 2, std::to_string(report.UnsureCount()));
    return text;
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
    if (path.empty())
        return Tell(strings::kNoReportWanted);
    std::optional<DecisionReport> report;
    try {
        report = DecisionReport::Load(path);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return Tell(std::string(strings::kNoReportYet) + "\n" + path);
        return Tell(std::string(strings::kReportUnreadable) + "\n" + error.what());
    }
    if (!report)
        return Tell(std::string(strings::kNotAReport) + "\n" + path);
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
    CenterOnScreen();
    fw::SetPathText(*m_pPath, m_strPath);
    m_pSummary->SetText(SummaryText(m_report));
    const auto rows = static_cast<int>(
        std::min<std::size_t>(m_report.RowCount(), std::numeric_limits<int>::max()));
    m_pTable->SetContent(DecisionReport::Columns(), rows, [this](int row, int column) {
        return std::string(
            m_report.Field(static_cast<std::size_t>(row), static_cast<std::size_t>(column)));
    });
    return true;
}
