/*
 * Fills the options dialog from the settings and the word list file, keeps its check boxes
 * consistent while the user clicks, and writes both back on OK. Each click handler first takes the
 * controls into the member fields, changes the fields, and shows them again where they changed.
 * The words are the exception: they have no field and are read from the list box when saving. A
 * save that fails keeps the dialog open.
 */
#include "ui/COptionsDlg.h"

#include <system_error>
#include <vector>

#include "conversion/WordListFile.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "naming/OptionsSettings.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"

namespace {

namespace ids = res::options;

SettingsStore& Settings() {
    return fw::Application::Instance()->Settings();
}

const ProgramPaths& Paths() {
    return fw::Application::Instance()->Paths();
}

}  // namespace

const fw::NotifyMap<COptionsDlg> COptionsDlg::kNotifications = {
    {ids::kFindFreeNumber, fw::Notify::Clicked, &COptionsDlg::OnFindFreeNumber},
    {ids::kOverwrite, fw::Notify::Clicked, &COptionsDlg::OnOverwrite},
    {ids::kAsk, fw::Notify::Clicked, &COptionsDlg::OnAsk},
    {ids::kDelAll, fw::Notify::Clicked, &COptionsDlg::OnDelAll},
    {ids::kDelColumn, fw::Notify::Clicked, &COptionsDlg::OnDelColumn},
    {ids::kAdd, fw::Notify::Clicked, &COptionsDlg::OnAdd},
    {ids::kDelete, fw::Notify::Clicked, &COptionsDlg::OnDelete},
};

COptionsDlg::COptionsDlg() : Mapped(res::OptionsTemplate()) {}

COptionsDlg::~COptionsDlg() = default;

void COptionsDlg::DoDataExchange(fw::DataExchange& dx) {
    // The column box is exchanged twice: bound here so that it can be enabled and disabled, and
    // copied as text below.
    dx.Control(ids::kColumn, m_pColumnBox);
    dx.Control(ids::kColumnLabel, m_pColumnLabel);
    dx.Control(ids::kWordList, m_pWords);
    dx.Check(ids::kFindFreeNumber, m_bFindFreeNumber);
    dx.Check(ids::kOverwrite, m_bOverwrite);
    dx.Check(ids::kAsk, m_bAsk);
    dx.Text(ids::kExtension, m_strExt);
    dx.Text(ids::kWord, m_strWord);
    dx.Check(ids::kDelAll, m_bDelAll);
    dx.Check(ids::kDelColumn, m_bDelColumn);
    dx.Text(ids::kColumn, m_strColumn);
    dx.Check(ids::kDelSpac3, m_bDelSpac3);
}

bool COptionsDlg::OnInitDialog() {
    // The base class comes first, because LoadWords and EnableColumn use control pointers that are
    // null until the controls are bound.
    fw::Dialog::OnInitDialog();
    LoadWords();

    const OptionsSettings stored = OptionsSettings::Read(Settings());
    // The one stored mode is spread over three boxes, so exactly one of the three known modes
    // starts ticked. SaveSettings turns the boxes back into a mode.
    m_bFindFreeNumber = stored.namingMode == NamingMode::FindFreeNumber ? 1 : 0;
    m_bAsk = stored.namingMode == NamingMode::Ask ? 1 : 0;
    m_bOverwrite = stored.namingMode == NamingMode::Overwrite ? 1 : 0;
    m_strExt = stored.extension;
    m_bDelAll = stored.deleteAllBlanks ? 1 : 0;
    m_bDelColumn = stored.deleteUpToColumn ? 1 : 0;
    m_strColumn = stored.column;
    m_bDelSpac3 = stored.collapseSpaceRuns ? 1 : 0;
    if (stored.deleteAllBlanks)
        EnableColumn(fw::Enable::No);
    UpdateData(fw::Exchange::Show);
    return true;
}

void COptionsDlg::OnOK() {
    UpdateData(fw::Exchange::Take);
    // Both saves run before either result is tested, so the settings are stored even when the
    // words could not be, and one message can name both files.
    const bool wordsSaved = SaveWords();
    const bool settingsSaved = SaveSettings();
    if (!wordsSaved || !settingsSaved) {
        // What was edited is still in the dialog: it stays open, so that the user can free the
        // file and press OK again, or give the changes up with Cancel.
        std::string text;
        if (!wordsSaved)
            text = std::string(strings::kWordListNotSaved) + "\n" + Paths().WordListFile();
        if (!settingsSaved) {
            // The line break is put in front only when the word list text is already there, so a
            // settings failure alone does not start with an empty line.
            text += (text.empty() ? "" : "\n") + std::string(strings::kSettingsNotSaved) + "\n" +
                    Settings().Path();
        }
        MessageBox(text);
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

// The parameter refers to one of the three member fields, so the Take below refreshes it and the
// test sees the state after the click.
void COptionsDlg::ChooseNaming(int& clicked) {
    UpdateData(fw::Exchange::Take);
    if (clicked == 1) {
        // All three are cleared, the clicked one included, so it has to be set again afterwards.
        m_bFindFreeNumber = m_bOverwrite = m_bAsk = 0;
        clicked = 1;
    } else if (m_bFindFreeNumber == 0 && m_bOverwrite == 0 && m_bAsk == 0) {
        // The click emptied the last ticked box, so it is ticked again: with only Ask on, clicking
        // Ask gives 0, 0, 0 and ends as Ask on.
        clicked = 1;
    }
    UpdateData(fw::Exchange::Show);
}

void COptionsDlg::OnDelAll() {
    UpdateData(fw::Exchange::Take);
    // Deleting all leading blanks and deleting up to a column exclude each other, so ticking this
    // box clears the other. Unticking it leaves the other box and the column field as they are.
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
        // The column field follows this box: it can be edited while the box is ticked and is
        // greyed once it is unticked.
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
    // FindStringExact gives a negative index when the word is not listed, so 0 already means a
    // duplicate.
    if (m_pWords->FindStringExact(m_strWord) >= 0) {
        MessageBox(strings::kAlreadyListed);
        return;
    }
    m_pWords->AddString(m_strWord);
    // Emptying the field and showing it clears the edit box for the next word.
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
    // Load returns the complete list or throws, so a failed read adds no entry to the box. The
    // path read here is asked for separately from the one SaveWords writes, and the two may
    // differ.
    try {
        for (const std::string& entry : WordListFile::Load(Paths().WordListToRead()))
            m_pWords->AddString(entry);
    } catch (const std::system_error&) {
        // The list opens empty, silently; OK must then not replace the words it could not show.
        m_bWordsUnread = true;
    }
}

bool COptionsDlg::SaveWords() {
    // The box does not hold the words of a list that could not be read, so writing it would lose
    // them.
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

bool COptionsDlg::SaveSettings() {
    OptionsSettings chosen;
    // Overwrite is what remains when neither of the other two is ticked; ChooseNaming keeps one
    // box ticked, so that normally means its own box.
    chosen.namingMode = m_bFindFreeNumber == 1 ? NamingMode::FindFreeNumber
                        : m_bAsk == 1          ? NamingMode::Ask
                                               : NamingMode::Overwrite;
    chosen.extension = m_strExt;
    chosen.deleteAllBlanks = m_bDelAll == 1;
    chosen.deleteUpToColumn = m_bDelColumn == 1;
    chosen.column = m_strColumn;
    chosen.collapseSpaceRuns = m_bDelSpac3 == 1;
    return chosen.Write(Settings());
}
