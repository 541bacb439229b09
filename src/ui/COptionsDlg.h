#pragma once

#include <string>

#include "fw/CommandTarget.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/ListBox.h"

// The options dialog (template 103): the naming mode for taken output names, the default
// extension, the exception words and the leading-blank and space-run switches. Its only effect
// is what OK writes, the word list file and the settings, which the next Start reads. While it
// is open the words live only in the list box.
class COptionsDlg : public fw::Mapped<COptionsDlg, fw::Dialog> {
public:
    COptionsDlg();
    ~COptionsDlg() override;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    friend class fw::Mapped<COptionsDlg, fw::Dialog>;
    static const fw::NotifyMap<COptionsDlg> kNotifications;

    void OnFindFreeNumber();
    void OnOverwrite();
    void OnAsk();
    void OnDelAll();
    void OnDelColumn();
    void OnAdd();
    void OnDelete();

    // The three naming boxes act as one choice that cannot be emptied.
    void ChooseNaming(int& clicked);
    void EnableColumn(fw::Enable enable);
    void LoadWords();
    // Writes the list's entries in their order; false when the file could not be written, or
    // was there but could not be read at opening.
    bool SaveWords();
    bool SaveSettings();

    int m_bFindFreeNumber = 0;
    int m_bOverwrite = 0;
    int m_bAsk = 0;
    std::string m_strExt;
    std::string m_strWord;
    int m_bDelAll = 0;
    int m_bDelColumn = 0;
    int m_bDelSpac3 = 0;
    std::string m_strColumn;

    fw::Edit* m_pColumnBox = nullptr;
    fw::Static* m_pColumnLabel = nullptr;
    fw::ListBox* m_pWords = nullptr;
    bool m_bWordsUnread = false;
};
