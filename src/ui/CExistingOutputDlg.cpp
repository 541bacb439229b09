/*
 * Asks what to do about an output path that is already taken. OnInitDialog checks the box for the
 * stored mode and shows the proposed extension, clicks on the answer boxes go through OnAnswerBox,
 * and OnOK turns the checked box into m_choice and has it stored. ExistingOutputRules decides
 * which extension is forbidden, which answers allow "do not ask" and how an answer is stored; the
 * dialog only carries that over to its controls.
 */
#include "ui/CExistingOutputDlg.h"

#include <string>

#include "fw/DataExchange.h"
#include "fw/MessageBox.h"
#include "fw/PathText.h"
#include "naming/ExistingOutputRules.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"

namespace {

namespace ids = res::existing_output;

// Sets the order in which CheckedAnswer looks. Every answer must be listed, or OnAnswerBox would
// leave the box of the omitted one checked beside another.
constexpr ExistingOutputChoice kAnswers[] = {ExistingOutputChoice::FindFreeNumber,
                                             ExistingOutputChoice::Overwrite,
                                             ExistingOutputChoice::ChangeExtension};

}  // namespace

const fw::NotifyMap<CExistingOutputDlg> CExistingOutputDlg::kNotifications = {
    {ids::kFindFree, fw::Notify::Clicked, &CExistingOutputDlg::OnFindFreeBox},
    {ids::kOverwrite, fw::Notify::Clicked, &CExistingOutputDlg::OnOverwriteBox},
    {ids::kChangeExt, fw::Notify::Clicked, &CExistingOutputDlg::OnChangeExtBox},
    {ids::kDontAsk, fw::Notify::Clicked, &CExistingOutputDlg::OnDontAskBox},
    {ids::kExtension, fw::Notify::Changed, &CExistingOutputDlg::OnChangeExt},
};

CExistingOutputDlg::CExistingOutputDlg(SettingsStore& settings)
    : Mapped(res::ExistingOutputTemplate()), settings_(settings) {}

void CExistingOutputDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(ids::kDontAsk, m_dontAskBox);
    dx.Control(ids::kPath, m_pathText);
    dx.Control(ids::kExtension, m_extEdit);
    dx.Control(ids::kOverwrite, m_overwriteBox);
    dx.Control(ids::kChangeExt, m_changeExtBox);
    dx.Control(ids::kFindFree, m_findFreeBox);
    dx.Text(ids::kExtension, m_strExt);
}

bool CExistingOutputDlg::OnInitDialog() {
    Mapped::OnInitDialog();
    fw::SetPathText(*m_pathText, m_strPath);
    m_choice = ExistingOutputRules::OpeningChoice(ExistingOutputRules::StoredMode(settings_));
    m_strExt = ExistingOutputRules::ProposedExtension(settings_);
    UpdateData(fw::Exchange::Show);
    // The exchange carries only the extension text, so the box is checked directly, and only after
    // DoDataExchange has bound the pointers that AnswerBox dereferences.
    AnswerBox(m_choice).SetCheck(1);
    return true;
}

void CExistingOutputDlg::OnFindFreeBox() {
    OnAnswerBox(ExistingOutputChoice::FindFreeNumber);
}
void CExistingOutputDlg::OnOverwriteBox() {
    OnAnswerBox(ExistingOutputChoice::Overwrite);
}
void CExistingOutputDlg::OnChangeExtBox() {
    OnAnswerBox(ExistingOutputChoice::ChangeExtension);
}

void CExistingOutputDlg::OnAnswerBox(ExistingOutputChoice answer) {
    fw::CheckBox& clicked = AnswerBox(answer);
    // The box has already changed when this runs. Clicking numbering while overwriting is checked
    // finds 1 here and clears overwriting; clicking numbering again finds 0, no other box is
    // checked, and it is checked again below.
    if (clicked.GetCheck() == 1) {
        for (ExistingOutputChoice other : kAnswers) {
            if (other != answer)
                AnswerBox(other).SetCheck(0);
        }
        // Switching to an answer that does not allow "do not ask" also takes back a check made
        // under the previous answer.
        if (!ExistingOutputRules::DontAskAllowed(answer))
            m_dontAskBox->SetCheck(0);
    } else if (!CheckedAnswer()) {
        clicked.SetCheck(1);
    }
}

// Applies the same rule as OnAnswerBox for the other order of clicks, where the answer came first
// and "do not ask" second. The check is undone at once, without a message.
void CExistingOutputDlg::OnDontAskBox() {
    const std::optional<ExistingOutputChoice> answer = CheckedAnswer();
    if (m_dontAskBox->GetCheck() == 1 && answer && !ExistingOutputRules::DontAskAllowed(*answer))
        m_dontAskBox->SetCheck(0);
}

// Runs on each change of the field, so m_strExt keeps up with it and a forbidden extension is
// caught while it is being entered. The whole text is cleared then, not just the last letter.
void CExistingOutputDlg::OnChangeExt() {
    UpdateData(fw::Exchange::Take);
    if (!ExistingOutputRules::IsForbiddenExtension(m_strExt))
        return;
    fw::Beep();
    MessageBox(strings::kForbiddenExtension);
    m_strExt.clear();
    UpdateData(fw::Exchange::Show);
}

void CExistingOutputDlg::OnOK() {
    const std::optional<ExistingOutputChoice> answer = CheckedAnswer();
    // Without a checked box the dialog stays open, and neither m_choice nor the settings change.
    if (!answer) {
        fw::Beep();
        MessageBox(strings::kNoAnswer);
        return;
    }
    m_choice = *answer;
    // The answer holds for this file all the same; only the next question is not spared.
    if (!ExistingOutputRules::StoreAnswer(
            settings_, m_choice, m_dontAskBox->GetCheck() == 1 ? AskAgain::No : AskAgain::Yes))
        MessageBox(std::string(strings::kSettingsNotSaved) + "\n" + settings_.Path());
    Mapped::OnOK();
}

// The return after the switch serves ChangeExtension, but a value without a case would get that
// box too, so a new answer needs its own case. The box pointers must already be bound.
fw::CheckBox& CExistingOutputDlg::AnswerBox(ExistingOutputChoice answer) const {
    switch (answer) {
        case ExistingOutputChoice::FindFreeNumber:
            return *m_findFreeBox;
        case ExistingOutputChoice::Overwrite:
            return *m_overwriteBox;
        case ExistingOutputChoice::ChangeExtension:
            break;
    }
    return *m_changeExtBox;
}

std::optional<ExistingOutputChoice> CExistingOutputDlg::CheckedAnswer() const {
    for (ExistingOutputChoice answer : kAnswers) {
        if (AnswerBox(answer).GetCheck() == 1)
            return answer;
    }
    return std::nullopt;
}
