#include "ui/COptionsDlg.h"

#include <system_error>
#include <vector>

#include "conversion/WordListFile.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "naming/OutputNameResolver.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"

namespace {

SettingsStore& Settings() {
    return fw::Application::Instance()->Settings();
}

const ProgramPaths& Paths() {
    return fw::Application::Instance()->Paths();
}

}  // namespace

const fw::NotifyMap<COptionsDlg> COptionsDlg::kNotifications = {
    {111, fw::Notify::Clicked, &COptionsDlg::OnFindFreeNumber},
    {112, fw::Notify::Clicked, &COptionsDlg::OnOverwrite},
    {113, fw::Notify::Clicked, &COptionsDlg::OnAsk},
    {121, fw::Notify::Clicked, &COptionsDlg::OnDelAll},
    {123, fw::Notify::Clicked, &COptionsDlg::OnDelColumn},
    {119, fw::Notify::Clicked, &COptionsDlg::OnAdd},
    {120, fw::Notify::Clicked, &COptionsDlg::OnDelete},
};

COptionsDlg::COptionsDlg() : Mapped(res::OptionsTemplate()) {}

COptionsDlg::~COptionsDlg() = default;

void COptionsDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(122, m_pColumnBox);
    dx.Control(124, m_pColumnLabel);
    dx.Control(117, m_pWords);
    dx.Check(111, m_bFindFreeNumber);
    dx.Check(112, m_bOverwrite);
    dx.Check(113, m_bAsk);
    dx.Text(114, m_strExt);
    dx.Text(118, m_strWord);
    dx.Check(121, m_bDelAll);
    dx.Check(123, m_bDelColumn);
    dx.Text(122, m_strColumn);
    dx.Check(125, m_bDelSpac3);
}

bool COptionsDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    LoadWords();

    const SettingsStore& settings = Settings();
    switch (static_cast<NamingMode>(settings.ReadInt("Filename", "Mode", 0))) {
        case NamingMode::Ask:
            m_bAsk = 1;
            break;
        case NamingMode::Overwrite:
            m_bOverwrite = 1;
            break;
        default:
            m_bFindFreeNumber = 1;
            break;
    }
    m_strExt = settings.ReadString("Default", "Ext", ".txt");
    // A switch shows checked exactly when the next Start acts on it, so that OK on an untouched
    // dialog never changes what a run does: the leading-blank switches count only as 1, the
    // space-run switch as anything but 0 (a hand-edited 2, say).
    m_bDelAll = settings.ReadInt("Default", "DelAll", 0) == 1 ? 1 : 0;
    m_bDelColumn = settings.ReadInt("Default", "DelColumn", 0) == 1 ? 1 : 0;
    m_strColumn = settings.ReadString("Default", "Column", "4");
    m_bDelSpac3 = settings.ReadInt("Default", "DelSpac3", 0) != 0 ? 1 : 0;

    if (m_bDelAll == 1) {
        EnableColumn(fw::Enable::No);
        m_bDelColumn = 0;
    }
    if (m_bDelColumn == 1) {
        m_bDelAll = 0;
        EnableColumn(fw::Enable::Yes);
    }
    UpdateData(fw::Exchange::Show);
    return true;
}

void COptionsDlg::OnOK() {
    UpdateData(fw::Exchange::Take);
    const bool wordsSaved = SaveWords();
    SaveSettings();
    if (!wordsSaved) {
        // The edited words are still in the list: the dialog stays open, so that the user can
        // free the file and press OK again, or give them up with Cancel.
        MessageBox(std::string(strings::kWordListNotSaved) + "\n" + Paths().WordListFile());
        return;
    }
    EndDialog(fw::kIdOk);
}

void COptionsDlg::OnFindFreeNumber() {
    ChooseNaming(m_bFindFreeNumber);
}

void COptionsDlg::OnOverwrite() {
    ChooseNaming(m_bOverwrite);
}

void COptionsDlg::OnAsk() {
    ChooseNaming(m_bAsk);
}

void COptionsDlg::ChooseNaming(int& clicked) {
    UpdateData(fw::Exchange::Take);
    if (clicked == 1) {
        m_bFindFreeNumber = m_bOverwrite = m_bAsk = 0;
        clicked = 1;
    } else if (m_bFindFreeNumber == 0 && m_bOverwrite == 0 && m_bAsk == 0) {
        clicked = 1;
    }
    UpdateData(fw::Exchange::Show);
}

void COptionsDlg::OnDelAll() {
    UpdateData(fw::Exchange::Take);
    if (m_bDelAll == 1) {
        EnableColumn(fw::Enable::No);
        m_bDelColumn = 0;
        UpdateData(fw::Exchange::Show);
    }
}

void COptionsDlg::OnDelColumn() {
    UpdateData(fw::Exchange::Take);
    if (m_bDelColumn == 1) {
        m_bDelAll = 0;
        EnableColumn(fw::Enable::Yes);
        UpdateData(fw::Exchange::Show);
    } else {
        EnableColumn(fw::Enable::No);
    }
}

void COptionsDlg::OnAdd() {
    UpdateData(fw::Exchange::Take);
    if (m_strWord.empty()) {
        MessageBox(strings::kNothingToAdd);
        return;
    }
    if (m_pWords->FindStringExact(m_strWord) >= 0) {
        MessageBox(strings::kAlreadyListed);
        return;
    }
    m_pWords->AddString(m_strWord);
    m_strWord.clear();
    UpdateData(fw::Exchange::Show);
}

void COptionsDlg::OnDelete() {
    const int selected = m_pWords->GetCurSel();
    if (selected < 0) {
        MessageBox(strings::kNothingToDelete);
        return;
    }
    m_pWords->DeleteString(selected);
}

void COptionsDlg::EnableColumn(fw::Enable enable) {
    m_pColumnBox->EnableWindow(enable);
    m_pColumnLabel->EnableWindow(enable);
}

void COptionsDlg::LoadWords() {
    try {
        for (const std::string& entry : WordListFile::Load(Paths().WordListToRead()))
            m_pWords->AddString(entry);
    } catch (const std::system_error&) {
        // The list opens empty, silently; OK must then not replace the words it could not show.
        m_bWordsUnread = true;
    }
}

bool COptionsDlg::SaveWords() {
    if (m_bWordsUnread)
        return false;
    std::vector<std::string> entries;
    const int count = m_pWords->GetCount();
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.push_back(m_pWords->GetText(i));
    try {
        WordListFile::Save(Paths().WordListFile(), entries);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void COptionsDlg::SaveSettings() {
    SettingsStore& settings = Settings();
    settings.WriteInt("Default", "DelAll", m_bDelAll);
    settings.WriteInt("Default", "DelColumn", m_bDelColumn);
    settings.WriteString("Default", "Column", m_strColumn);
    settings.WriteInt("Default", "DelSpac3", m_bDelSpac3);
    settings.WriteString("Default", "Ext", m_strExt);
    const NamingMode mode = m_bFindFreeNumber == 1 ? NamingMode::FindFreeNumber
                            : m_bAsk == 1          ? NamingMode::Ask
                                                   : NamingMode::Overwrite;
    settings.WriteInt("Filename", "Mode", static_cast<int>(mode));
}
