/*
 * Lets the user edit the stored hyphen-decision choices. OnInitDialog turns DecideSettings into
 * member values and shows them, a click on a mode button or the no-dictionary box runs
 * EnableDictionary, and OnOK checks the report path and writes the choices back. Members and
 * controls agree only after an UpdateData, so both handlers begin by taking the controls' values.
 */
#include "ui/CDecideDlg.h"

#include "conversion/DecideSettings.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "res/Resources.h"
#include "res/Strings.h"

namespace {

constexpr int kIdRule = 141;
constexpr int kIdVocabulary = 142;
constexpr int kIdDictionary = 143;
constexpr int kIdNoDictionary = 144;
constexpr int kIdReport = 145;
constexpr int kIdDictionaryLabel = 146;

SettingsStore& Settings() {
    return fw::Application::Instance()->Settings();
}

fw::Enable EnableIf(bool condition) {
    return condition ? fw::Enable::Yes : fw::Enable::No;
}

}  // namespace

const fw::NotifyMap<CDecideDlg> CDecideDlg::kNotifications = {
    {kIdRule, fw::Notify::Clicked, &CDecideDlg::EnableDictionary},
    {kIdVocabulary, fw::Notify::Clicked, &CDecideDlg::EnableDictionary},
    {kIdNoDictionary, fw::Notify::Clicked, &CDecideDlg::EnableDictionary},
};

CDecideDlg::CDecideDlg() : Mapped(res::DecideTemplate()) {}

void CDecideDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(kIdDictionaryLabel, m_pDictionaryLabel);
    dx.Control(kIdDictionary, m_pDictionary);
    dx.Control(kIdNoDictionary, m_pNoDictionary);
    dx.Control(kIdReport, m_pReport);
    dx.Check(kIdRule, m_bRule);
    dx.Check(kIdVocabulary, m_bVocabulary);
    dx.Text(kIdDictionary, m_strDictionary);
    dx.Check(kIdNoDictionary, m_bNoDictionary);
    dx.Text(kIdReport, m_strReport);
}

bool CDecideDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    const DecideSettings stored = DecideSettings::Read(Settings());
    m_bVocabulary = stored.mode == DecideSettings::Mode::Vocabulary ? 1 : 0;
    // The two radio buttons are one choice held in two members, so exactly one is 1: Vocabulary
    // gives 0 here, any other mode gives 1.
    m_bRule = 1 - m_bVocabulary;
    m_bNoDictionary = DecideSettings::IsNoDictionary(stored.dictionary) ? 1 : 0;
    // A stored value that means no dictionary appears as the checked box with an empty field, not
    // as text.
    m_strDictionary = m_bNoDictionary == 1 ? "" : stored.dictionary;
    m_strReport = stored.reportPath;
    UpdateData(fw::Exchange::Show);
    // No click has happened yet, so the enabled states are set here. This must follow Show, since
    // the Take inside would otherwise replace the members just filled.
    EnableDictionary();
    return true;
}

void CDecideDlg::EnableDictionary() {
    UpdateData(fw::Exchange::Take);
    const bool vocabulary = m_bVocabulary == 1;
    m_pNoDictionary->EnableWindow(EnableIf(vocabulary));
    // With vocabulary chosen and the box checked, the box stays usable while field and label are
    // disabled; with the rule chosen, all three are disabled.
    m_pDictionary->EnableWindow(EnableIf(vocabulary && m_bNoDictionary == 0));
    m_pDictionaryLabel->EnableWindow(EnableIf(vocabulary && m_bNoDictionary == 0));
}

void CDecideDlg::OnOK() {
    UpdateData(fw::Exchange::Take);
    // A relative path would depend on the folder the program happens to be started from.
    if (!m_strReport.empty() && m_strReport.front() != '/') {
        MessageBox(strings::kReportNotAbsolute);
        m_pReport->SetFocus();
        return;
    }
    // Starts from the stored settings so that whatever this dialog does not edit keeps its value
    // in the object being written.
    DecideSettings chosen = DecideSettings::Read(Settings());
    chosen.mode =
        m_bVocabulary == 1 ? DecideSettings::Mode::Vocabulary : DecideSettings::Mode::Rule;
    // With the box checked, typed text is ignored. A stored value that already means no dictionary
    // keeps its spelling; only another value is replaced by kNoDictionary.
    if (m_bNoDictionary == 0) {
        chosen.dictionary = m_strDictionary;
    } else if (!DecideSettings::IsNoDictionary(chosen.dictionary)) {
        chosen.dictionary = DecideSettings::kNoDictionary;
    }
    chosen.reportPath = m_strReport;
    chosen.WriteChoices(Settings());
    EndDialog(fw::kIdOk);
}
