#include "ui/CMorvaneView.h"

#include <vector>

#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "fw/Dialog.h"
#include "fw/MessageBox.h"
#include "fw/MessagePump.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/DosPathText.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "ui/CExistingOutputDlg.h"
#include "ui/COptionsDlg.h"
#include "ui/ReasonText.h"
#include "ui/RunProblemsText.h"
#include "ui/ShownPath.h"

namespace {

constexpr const char* kAllNames = "*.*";

// "%d 個のファイルが選択されています。" with the count in decimal.
std::string FilesSelectedText(int count) {
    // The text must contain "%d": without it find returns npos and replace throws
    // std::out_of_range.
    std::string text = strings::kFilesSelected;
    text.replace(text.find("%d"), 2, std::to_string(count));
    return text;
}

}  // namespace

const fw::NotifyMap<CMorvaneView> CMorvaneView::kNotifications = {
    {res::form::kFolderList, fw::Notify::DoubleClicked, &CMorvaneView::OnDblclkFolderList},
    {res::form::kDriveList, fw::Notify::DoubleClicked, &CMorvaneView::OnDblclkDriveList},
    {res::form::kFileNameEdit, fw::Notify::Changed, &CMorvaneView::OnChangeFileName},
    {res::form::kStart, fw::Notify::Clicked, &CMorvaneView::OnStart},
    {res::form::kFileList, fw::Notify::DoubleClicked, &CMorvaneView::OnDblclkFileList},
    {res::kIdOptionsCommand, fw::Notify::Command, &CMorvaneView::OnOptions},
};

CMorvaneView::CMorvaneView() : Mapped(res::FormTemplate()) {}

// The Control lines bind the member pointers, which start as nullptr; the Text lines copy the two
// strings in the direction given to UpdateData. The status line and the lists are only bound, and
// their contents are set directly.
void CMorvaneView::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(res::form::kStatus, m_status);
    dx.Control(res::form::kFileList, m_fileList);
    dx.Control(res::form::kFileNameEdit, m_fileNameEdit);
    dx.Control(res::form::kDriveList, m_driveList);
    dx.Control(res::form::kFolderList, m_folderList);
    dx.Control(res::form::kFolderEdit, m_folderEdit);
    dx.Text(res::form::kFolderEdit, m_strFolder);
    dx.Text(res::form::kFileNameEdit, m_strPattern);
}

void CMorvaneView::OnInitialUpdate() {
    // This first exchange has to come before the lists are used, because their pointers are null
    // until it binds them.
    UpdateData(fw::Exchange::Show);
    ResizeParentToFit();
    if (m_strFolder.empty()) {
        // The host's folder may be longer than DOS allowed: it is kept whole.
        m_strFolder = Dos().CurrentFolder();
        // The backslash is added only where it is missing: "C:\" stays as it is and "C:\DOCS"
        // becomes "C:\DOCS\".
        if (m_strFolder.empty() || m_strFolder.back() != '\\')
            m_strFolder += '\\';
    }
    m_driveList->ResetContent();
    m_driveList->Dir(Dos(), fw::Listing::Drives, kAllNames);
    RefillFolderList();
    RefillFileList();
    // Shown a second time, because the folder may have been filled in after the first exchange.
    UpdateData(fw::Exchange::Show);
}

// The searches for backslashes and "]" skip the second bytes of Shift-JIS characters, which
// may equal either of them (表 is 0x95 0x5C): a folder named in Shift-JIS is entered and left
// whole.
void CMorvaneView::OnDblclkFolderList() {
    const int selected = m_folderList->GetCurSel();
    if (selected < 0)
        return;
    const std::string entry = AnsiUpper(m_folderList->GetText(selected));
    if (entry == "[..]") {
        const std::vector<std::size_t> separators = DosSeparators(m_strFolder);
        if (separators.size() >= 2 && separators.back() > 0)
            m_strFolder.erase(separators[separators.size() - 2] + 1);
    } else {
        const std::size_t close = FindDosCharacter(entry, ']');
        if (close != std::string::npos && close > 0)
            m_strFolder += entry.substr(1, close - 1) + '\\';
    }
    m_strFolder = AnsiUpper(m_strFolder);
    RefillFolderList();
    RefillFileList();
    UpdateData(fw::Exchange::Show);
}

void CMorvaneView::OnDblclkDriveList() {
    const int selected = m_driveList->GetCurSel();
    if (selected < 0)
        return;
    const std::string entry = AnsiUpper(m_driveList->GetText(selected));
    // The drive letter is taken from the third character, as the C in "[-C-]", so a shorter entry
    // has none to give.
    if (entry.size() < 3)
        return;
    const char letter = entry[2];
    // Picking the drive the folder is already on keeps the folder; another letter starts at that
    // drive's root, such as "D:\".
    if (m_strFolder.empty() || m_strFolder[0] != letter)
        m_strFolder = std::string(1, letter) + ":\\";
    RefillFolderList();
    RefillFileList();
    UpdateData(fw::Exchange::Show);
}

void CMorvaneView::OnChangeFileName() {
    // The typed pattern has to be taken first, since the refill reads m_strPattern and not the
    // edit control.
    UpdateData(fw::Exchange::Take);
    RefillFileList();
    UpdateData(fw::Exchange::Show);
}

void CMorvaneView::OnDblclkFileList() {
    const int selected = m_fileList->GetCurSel();
    if (selected < 0)
        return;
    // The picked name becomes the pattern, so the refilled list and a later run, which asks
    // Pattern(), are narrowed to that name.
    m_strPattern = m_fileList->GetText(selected);
    RefillFileList();
    m_status->SetText(FilesSelectedText(m_fileList->GetCount()));
    UpdateData(fw::Exchange::Show);
}

// The run pumps messages, so Start can be pressed again and the main window closed while it
// works: a second Start is refused with a beep, and the closing waits until the run is over.
void CMorvaneView::OnStart() {
    Convert(nullptr);
}

std::optional<RunSummary> CMorvaneView::Convert(std::shared_ptr<const PinnedDecisions> decisions) {
    if (running_) {
        fw::Beep();
        return std::nullopt;
    }
    fw::Application& app = *fw::Application::Instance();
    const RunScope scope(*this, app);
    RunSummary summary = RunBatch(*this, app.Settings(), app.Dos(), app.Paths().WordListToRead(),
                                  std::move(decisions));
    if (!summary.problems.empty())
        fw::MessageBox(this, RunProblemsText(summary, app.Dos()), MessageIcon::Exclamation);
    return summary;
}

void CMorvaneView::OnOptions() {
    COptionsDlg dlg;
    dlg.DoModal();
}

void CMorvaneView::RefillFolderList() {
    m_folderList->ResetContent();
    // Folders are listed with "*.*" whatever pattern the user typed; the pattern narrows the files
    // alone.
    m_folderList->Dir(Dos(), fw::Listing::Folders, m_strFolder + kAllNames);
}

void CMorvaneView::RefillFileList() {
    m_fileList->ResetContent();
    // Plain joining relies on the folder's closing backslash: "C:\DOCS\" and "*.TXT" give
    // "C:\DOCS\*.TXT".
    m_fileList->Dir(Dos(), fw::Listing::Files, m_strFolder + m_strPattern);
}

std::string CMorvaneView::ReasonWords(const std::error_code& code) const {
    return ReasonText(code);
}

std::string CMorvaneView::PathWords(const std::string& hostPath) const {
    return ShownPath(Dos(), hostPath);
}

void CMorvaneView::TakeControls() {
    UpdateData(fw::Exchange::Take);
}

void CMorvaneView::ShowControls() {
    UpdateData(fw::Exchange::Show);
}

void CMorvaneView::SetStatus(const std::string& text) {
    m_status->SetText(text);
}

void CMorvaneView::ShowMessage(const std::string& text, MessageIcon icon) {
    fw::MessageBox(this, text, icon);
}

void CMorvaneView::Beep() {
    fw::Beep();
}

void CMorvaneView::PumpOneMessage() {
    fw::PumpOneMessage();
}

// The dialog offers its three answers as it always has: an overwrite that may not be done
// numbers the name instead.
ExistingOutputAnswer CMorvaneView::AskExistingOutput(const std::string& takenPath,
                                                     std::optional<NumberedBecause>) {
    CExistingOutputDlg dlg(Settings());
    dlg.m_strPath = takenPath;
    // Only OK ends the dialog; should it end otherwise, numbering replaces no file.
    if (dlg.DoModal() != fw::kIdOk)
        return {};
    return {dlg.m_choice, dlg.m_strExt};
}

SettingsStore& CMorvaneView::Settings() const {
    return fw::Application::Instance()->Settings();
}

const DosNamespace& CMorvaneView::Dos() const {
    return fw::Application::Instance()->Dos();
}

CMorvaneView::RunScope::RunScope(CMorvaneView& view, fw::Application& app)
    : view_(view), app_(app) {
    view_.running_ = true;
    app_.SetBusy(fw::Busy::Yes);
}

// A close asked for during the run happens here, after the run has let go of the form.
CMorvaneView::RunScope::~RunScope() {
    // Cleared before SetBusy, so that a close carried out inside that call finds IsRunning()
    // false.
    view_.running_ = false;
    app_.SetBusy(fw::Busy::No);
}
