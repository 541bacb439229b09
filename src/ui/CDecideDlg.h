#pragma once

#include <string>

#include "fw/CommandTarget.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"

// "ﾊｲﾌﾝ判定" (template 105): how the next Start decides each line-end hyphen, by the line
// filter's rule or by the folder's own words with a spelling dictionary, and where it writes its
// report. OK writes the choices to the [Decide] settings, once the report path is a full one;
// Cancel writes nothing.
class CDecideDlg : public fw::Mapped<CDecideDlg, fw::Dialog> {
public:
    CDecideDlg();

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    friend Mapped;
    static const fw::NotifyMap<CDecideDlg> kNotifications;

    // A dictionary counts only when the folder's words decide, and is typed only when used.
    void EnableDictionary();

    int m_bRule = 0;
    int m_bVocabulary = 0;
    std::string m_strDictionary;
    int m_bNoDictionary = 0;
    std::string m_strReport;

    // The box's label and its example grey with it.
    fw::Static* m_pDictionaryLabel = nullptr;
    fw::Static* m_pDictionaryExample = nullptr;
    fw::Edit* m_pDictionary = nullptr;
    fw::CheckBox* m_pNoDictionary = nullptr;
    fw::Edit* m_pReport = nullptr;
};
