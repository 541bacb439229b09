#pragma once

#include <optional>
#include <string>

#include "fw/CommandTarget.h"
#include "fw/Dialog.h"
#include "naming/NamingHost.h"

class SettingsStore;

// "確認です": the output name is taken; numbering, overwriting or another extension? Opens with
// the stored naming mode's answer, cannot be left without one (no Cancel, Esc does nothing),
// and stores the answer as the naming mode when "do not ask" is checked.
class CExistingOutputDlg : public fw::Mapped<CExistingOutputDlg, fw::Dialog> {
public:
    explicit CExistingOutputDlg(SettingsStore& settings);

    fw::CheckBox* m_dontAskBox = nullptr;
    fw::Static* m_pathText = nullptr;
    fw::Edit* m_extEdit = nullptr;
    fw::CheckBox* m_overwriteBox = nullptr;
    fw::CheckBox* m_changeExtBox = nullptr;
    fw::CheckBox* m_findFreeBox = nullptr;
    std::string m_strExt;
    // The answer the dialog opened with, then the one OK confirmed; ChangeExtension means the
    // extension in m_strExt.
    ExistingOutputChoice m_choice = ExistingOutputChoice::FindFreeNumber;
    // The taken output path, set before DoModal.
    std::string m_strPath;

    static const fw::NotifyMap<CExistingOutputDlg> kNotifications;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    // The dialog must be answered: Esc and the close box leave it open.
    void OnCancel() override {}

private:
    void OnFindFreeBox();
    void OnOverwriteBox();
    void OnChangeExtBox();
    void OnDontAskBox();
    void OnChangeExt();

    // The three answer boxes act as one choice that cannot be emptied.
    void OnAnswerBox(ExistingOutputChoice answer);
    fw::CheckBox& AnswerBox(ExistingOutputChoice answer) const;
    // The checked answer box, looked at in the order 111, 112, 129.
    std::optional<ExistingOutputChoice> CheckedAnswer() const;

    SettingsStore& settings_;
};
