/*
 * Lets the user choose how line-end hyphens are decided and stores the choice. Opening reads the
 * stored settings into the members, shows them in the controls and greys what does not apply; a
 * click on a mode or on the no-dictionary box takes the controls back into the members and greys
 * again. OK takes the controls once more, checks the report path and writes the choices over a
 * fresh read of the settings.
 */
#include "ui/CDecideDlg.h"

#include "decide/DecideSettings.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"

namespace {

namespace ids = res::decide;

SettingsStore& Settings() {
    return fw::Application::Instance()->Settings();
}

fw::Enable EnableIf(bool condition) {
    return condition ? fw::Enable::Yes : fw::Enable::No;
}

}  // namespace

const fw::NotifyMap<CDecideDlg> CDecideDlg::kNotifications = {
    {ids::kRule, fw::Notify::Clicked, &CDecideDlg::EnableDictionary},
    {ids::kVocabulary, fw::Notify::Clicked, &CDecideDlg::EnableDictionary},
    {ids::kNoDictionary, fw::Notify::Clicked, &CDecideDlg::EnableDictionary},
};

CDecideDlg::CDecideDlg() : Mapped(res::DecideTemplate()) {}

void CDecideDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(ids::kDictionaryLabel, m_pDictionaryLabel);
    dx.Control(ids::kDictionaryExample, m_pDictionaryExample);
    dx.Control(ids::kDictionary, m_pDictionary);
    dx.Control(ids::kNoDictionary, m_pNoDictionary);
    dx.Control(ids::kReport, m_pReport);
    dx.Check(ids::kRule, m_bRule);
    dx.Check(ids::kVocabulary, m_bVocabulary);
    dx.Text(ids::kDictionary, m_strDictionary);
    dx.Check(ids::kNoDictionary, m_bNoDictionary);
    dx.Text(ids::kReport, m_strReport);
}

bool CDecideDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    const DecideSettings stored = DecideSettings::Read(Settings());
    m_bVocabulary = stored.mode == DecideSettings::Mode::Vocabulary ? 1 : 0;
    // Exactly one mode starts set: Vocabulary gives 0 here, any other mode 1.
    m_bRule = 1 - m_bVocabulary;
    m_bNoDictionary = DecideSettings::IsNoDictionary(stored.dictionary) ? 1 : 0;
    m_strDictionary = m_bNoDictionary == 1 ? "" : stored.dictionary;
    m_strReport = stored.reportPath;
    UpdateData(fw::Exchange::Show);
    // Has to follow Show: it begins by taking the controls into the members, which would otherwise
    // replace the stored values just read.
    EnableDictionary();
    return true;
}

void CDecideDlg::EnableDictionary() {
    UpdateData(fw::Exchange::Take);
    const bool vocabulary = m_bVocabulary == 1;
    m_pNoDictionary->EnableWindow(EnableIf(vocabulary));
    m_pDictionary->EnableWindow(EnableIf(vocabulary && m_bNoDictionary == 0));
    m_pDictionaryLabel->EnableWindow(EnableIf(vocabulary && m_bNoDictionary == 0));
    m_pDictionaryExample->EnableWindow(EnableIf(vocabulary && m_bNoDictionary == 0));
}

void CDecideDlg::OnOK() {
    UpdateData(fw::Exchange::Take);
    // A relative path would depend on the folder the program happens to be started from.
    if (!m_strReport.empty() && m_strReport.front() != '/') {
        MessageBox(strings::kReportNotAbsolute);
        m_pReport->SetFocus();
        return;
    }
    // Starting from the stored settings carries over the fields this dialog has no control for.
    DecideSettings chosen = DecideSettings::Read(Settings());
    chosen.mode =
        m_bVocabulary == 1 ? DecideSettings::Mode::Vocabulary : DecideSettings::Mode::Rule;
    if (m_bNoDictionary == 0) {
        chosen.dictionary = m_strDictionary;
    } else if (!DecideSettings::IsNoDictionary(chosen.dictionary)) {
        // A stored value that already means no dictionary keeps its own spelling; only a different
        // one is replaced.
        chosen.dictionary = DecideSettings::kNoDictionary;
    }
    chosen.reportPath = m_strReport;
    chosen.WriteChoices(Settings());
    EndDialog(fw::kIdOk);
}
