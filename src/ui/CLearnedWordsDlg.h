#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "decide/LearnedWords.h"
#include "fw/CommandTarget.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/Table.h"

// "単語ﾘｽﾄへの提案" (template 107): the words that the form's files always write with their
// hyphen, as --learn-words finds them, less those the exception word list holds already; each
// with how often it ended a line and how often the folder writes its split words with the
// hyphen and joined. Y and N, or Space and a click, choose the words; OK puts the chosen ones on
// the word list as the options dialog would, Cancel leaves the list as it is.
class CLearnedWordsDlg : public fw::Mapped<CLearnedWordsDlg, fw::Dialog> {
public:
    CLearnedWordsDlg(std::vector<LearnedWord> words, std::size_t files);

    // Finds the words of the files that the form's folder and pattern list, and shows them;
    // when there are no files or no words, a message says so and nothing opens.
    static void ShowForForm();

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    friend Mapped;
    static const fw::NotifyMap<CLearnedWordsDlg> kNotifications;

    void OnSwitch();
    std::string Cell(int row, int column) const;

    std::vector<LearnedWord> m_words;
    std::vector<bool> m_chosen;
    std::size_t m_nFiles;

    fw::Static* m_pSummary = nullptr;
    fw::Table* m_pTable = nullptr;
};
