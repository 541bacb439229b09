/*
 * Offers the words learned from the form's files and adds the chosen ones to the exception word
 * list. ShowForForm gathers the candidates, answers each dead end with a message, and opens the
 * dialog only when at least one word is left. The words and their choices sit in two parallel
 * vectors indexed by table row. The table asks Cell for its texts, OnSwitch changes one choice,
 * and nothing is written before OnOK.
 */
#include "ui/CLearnedWordsDlg.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "conversion/WordListFile.h"
#include "fw/Application.h"
#include "fw/DataExchange.h"
#include "fw/MessageBox.h"
#include "platform/AnsiText.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "run/RunInputs.h"
#include "ui/CMorvaneView.h"
#include "ui/FilledText.h"

namespace {

namespace ids = res::learned_words;

// Column numbers of the table, from 0. They must keep the order of the titles given to SetContent,
// because Cell picks its value by number.
enum Column { kAdd, kWord, kLineEnds, kKeptSeen, kJoinedSeen, kForms };

const ProgramPaths& Paths() {
    return fw::Application::Instance()->Paths();
}

void Tell(const std::string& text) {
    fw::MessageBox(nullptr, text);
}

// The words that the list does not hold in any letter case; all of them when the list cannot
// be read, which OK then tells.
std::vector<LearnedWord> NotListed(std::vector<LearnedWord> words) {
    std::vector<std::string> listed;
    try {
        listed = WordListFile::Load(Paths().WordListToRead());
    } catch (const std::system_error&) {
    }
    // Each word is compared with the entries until one matches: with "E-Mail" on the list,
    // "e-mail" is not offered.
    std::erase_if(words, [&](const LearnedWord& learned) {
        return std::any_of(listed.begin(), listed.end(), [&](const std::string& entry) {
            return EqualsNoCase(entry, learned.word);
        });
    });
    return words;
}

std::string Joined(const std::vector<std::string>& forms) {
    std::string text;
    // The separator goes in only once there is text before it: "a" and "b" give "a, b".
    for (const std::string& form : forms)
        text += (text.empty() ? "" : ", ") + form;
    return text;
}

}  // namespace

const fw::NotifyMap<CLearnedWordsDlg> CLearnedWordsDlg::kNotifications = {
    {ids::kTable, fw::Notify::Changed, &CLearnedWordsDlg::OnSwitch},
};

// The choices are sized from m_words, since the parameter is empty after the move; this needs
// m_words to be declared before m_chosen.
CLearnedWordsDlg::CLearnedWordsDlg(std::vector<LearnedWord> words, std::size_t files)
    : Mapped(res::LearnedWordsTemplate()),
      m_words(std::move(words)),
      m_chosen(m_words.size(), false),
      m_nFiles(files) {}

void CLearnedWordsDlg::ShowForForm() {
    fw::Application& app = *fw::Application::Instance();
    // The cast relies on CMorvaneApp registering CMorvaneView as the view of its only document
    // template.
    const auto& form = static_cast<const CMorvaneView&>(*app.ActiveView());
    const std::optional<std::vector<std::string>> files =
        ListRunInputs(app.Dos(), form.Folder() + form.Pattern());
    // No value means that the listing itself failed, which is told apart from a listing that found
    // nothing.
    if (!files)
        return Tell(strings::kListFailed);
    if (files->empty())
        return Tell(strings::kNoFiles);
    std::vector<LearnedWord> words;
    // NotListed deals with an unreadable word list itself, so an error caught here comes from
    // learning the words.
    try {
        words = NotListed(LearnedWords(*files));
    } catch (const std::system_error& error) {
        return Tell(std::string(strings::kListFailed) + "\n" + error.what());
    }
    if (words.empty())
        return Tell(strings::kNoLearnedWords);
    CLearnedWordsDlg dlg(std::move(words), files->size());
    dlg.DoModal();
}

void CLearnedWordsDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(ids::kSummary, m_pSummary);
    dx.Control(ids::kTable, m_pTable);
}

bool CLearnedWordsDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    CenterOnScreen();
    m_pSummary->SetText(FilledText(strings::kLearnedSummary, std::to_string(m_nFiles),
                                   std::to_string(m_words.size())));
    // The callback reads both vectors by row, so the row count must match them; neither changes
    // size after the constructor.
    m_pTable->SetContent(
        {strings::kColumnAdd, strings::kColumnWord, strings::kColumnLineEnds,
         strings::kColumnKeptSeen, strings::kColumnJoinedSeen, strings::kColumnForms},
        static_cast<int>(m_words.size()),
        [this](int row, int column) { return Cell(row, column); });
    m_pTable->SetSwitchColumn(kAdd, "YN");
    m_pTable->SetColumnWidths({30, 40, 22, 34, 30});
    m_pTable->SetCurSel(0);
    return true;
}

void CLearnedWordsDlg::OnOK() {
    std::vector<std::string> chosen;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_chosen[i])
            chosen.push_back(m_words[i].word);
    }
    // With nothing chosen, the word list is not touched and the dialog simply closes.
    if (!chosen.empty()) {
        try {
            WordListFile::Add(Paths().WordListToRead(), Paths().WordListFile(), chosen);
        } catch (const std::system_error& error) {
            // The choices stay, so that the user can free the file and press OK again.
            return MessageBox(std::string(strings::kWordListNotSaved) + "\n" + error.what());
        }
    }
    EndDialog(fw::kIdOk);
}

void CLearnedWordsDlg::OnSwitch() {
    const fw::Table::Request asked = m_pTable->Requested();
    const auto row = static_cast<std::size_t>(asked.row);
    // A value of 0 chooses the word and a positive one clears it, whatever the choice was; a
    // negative value flips the present choice.
    m_chosen[row] = asked.value >= 0 ? asked.value == 0 : !m_chosen[row];
    // The choice is kept in m_chosen, not in the table, so the table has to ask Cell again to show
    // it.
    m_pTable->Refresh();
}

// The row must be an index into m_words; a column outside the enum gives an empty text.
std::string CLearnedWordsDlg::Cell(int row, int column) const {
    const LearnedWord& learned = m_words[static_cast<std::size_t>(row)];
    switch (column) {
        case kAdd:
            return m_chosen[static_cast<std::size_t>(row)] ? strings::kAddIt : strings::kLeaveIt;
        case kWord:
            return learned.word;
        case kLineEnds:
            return std::to_string(learned.lineEnds);
        case kKeptSeen:
            return std::to_string(learned.keptSeen);
        case kJoinedSeen:
            return std::to_string(learned.joinedSeen);
        case kForms:
            return Joined(learned.forms);
        default:
            return {};
    }
}
