/*
 * Drives the hyphen decision dialog from its menu command and compares what it shows and stores
 * with the [Decide] keys Mode, Dictionary and Report. A test first puts keys in the settings with
 * Store, then WithDecide opens the dialog and runs the test's script inside the modal callback,
 * and the script must end the dialog. Afterwards the test reads the result either through
 * DecideSettings::Read or as the raw bytes of the settings file. The parameterized suites pair one
 * test body with a table of cases.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conversion/DecideSettings.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"
#include "support/NamedCase.h"
#include "support/qt/UserInput.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

// These numbers must match the control ids of the dialog, since Item, Click and Type find the
// controls by them.
constexpr int kRule = 141;
constexpr int kVocabulary = 142;
constexpr int kDictionary = 143;
constexpr int kNoDictionary = 144;
constexpr int kReport = 145;
constexpr int kDictionaryLabel = 146;

using Stored = std::vector<std::pair<std::string, std::string>>;  // keys of [Decide]

// The hyphen decision dialog as the user reaches it, from its menu item.
class DecideDlgTest : public WindowTest {
protected:
    // The callback holds `script` and a local by reference, so it is taken down before this
    // returns and a later dialog cannot run it. The ASSERT inside the callback leaves just the
    // callback, and `opened` catches a menu item that opened nothing.
    void WithDecide(const std::function<void(fw::Dialog&)>& script) {
        bool opened = false;
        Hooks().onModal = [&](fw::Dialog& dialog) {
            opened = true;
            ASSERT_EQ(dialog.Layout().id, res::kIdDecide);
            script(dialog);
        };
        ASSERT_TRUE(Choose(res::kIdDecideCommand));
        Hooks().onModal = nullptr;
        EXPECT_TRUE(opened);
        EXPECT_EQ(Hooks().unansweredModals, 0);
    }

    SettingsStore& Settings() { return App().Settings(); }
    void Store(const Stored& keys) {
        for (const auto& [key, value] : keys)
            Settings().WriteString("Decide", key, value);
    }
    // Raw bytes rather than parsed values, so a comparison also notices a key that was rewritten
    // with the same meaning, such as NONE turned into none.
    std::string SettingsBytes() const { return ReadBytes(Paths().SettingsFile()); }

    static int CheckOf(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::CheckBox>(id).GetCheck();
    }
    static std::string TextOf(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::Edit>(id).GetText();
    }
    // Whether the dictionary box can be typed into; its label always goes with it.
    static bool DictionaryEnabled(fw::Dialog& dialog) {
        const bool box = dialog.Item<fw::Edit>(kDictionary).IsEnabled();
        EXPECT_EQ(dialog.Item<fw::Static>(kDictionaryLabel).IsEnabled(), box);
        return box;
    }
};

TEST_F(DecideDlgTest, WithoutTheSectionTheRuleIsChosenAndNothingElse) {
    WithDecide([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, kRule), 1);
        EXPECT_EQ(CheckOf(dialog, kVocabulary), 0);
        EXPECT_EQ(TextOf(dialog, kDictionary), "");
        EXPECT_EQ(CheckOf(dialog, kNoDictionary), 0);
        EXPECT_EQ(TextOf(dialog, kReport), "");
        EXPECT_FALSE(DictionaryEnabled(dialog));
        EXPECT_FALSE(dialog.Item<fw::CheckBox>(kNoDictionary).IsEnabled());
        EXPECT_TRUE(dialog.Item<fw::Button>(fw::kIdOk).HasFocus());
        EXPECT_EQ(dialog.Widget()->palette().color(QPalette::Window), QColor(192, 192, 192));
        Screenshot("DecideDlg");
        dialog.PressCancel();
    });
    EXPECT_TRUE(Hooks().messages.empty());
}

// The name fills the NamedCase base and the other values follow in the order of the fields, so
// moving a field shifts the table below. `vocabulary` and `noDictionary` are check states, 1 or 0.
struct OpenCase : NamedCase<OpenCase> {
    Stored stored;
    int vocabulary;
    std::string dictionary;
    int noDictionary;
    std::string report;
    bool dictionaryEnabled;
};

class DecideDlgOpenTest : public DecideDlgTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(DecideDlgOpenTest, ShowsTheStoredChoices) {
    const OpenCase& c = GetParam();
    Store(c.stored);
    WithDecide([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, kVocabulary), c.vocabulary);
        // The two modes exclude each other: a stored vocabulary gives 1 for its own box and 1 - 1
        // = 0 for the rule.
        EXPECT_EQ(CheckOf(dialog, kRule), 1 - c.vocabulary);
        EXPECT_EQ(TextOf(dialog, kDictionary), c.dictionary);
        EXPECT_EQ(CheckOf(dialog, kNoDictionary), c.noDictionary);
        EXPECT_EQ(TextOf(dialog, kReport), c.report);
        EXPECT_EQ(DictionaryEnabled(dialog), c.dictionaryEnabled);
        if (std::string(c.name) == "EverythingSet")
            Screenshot("DecideDlgEverythingSet");
        dialog.PressCancel();
    });
}

// Letter case in Mode and in the word none makes no difference, and an unknown mode, such as
// words, falls back to the rule. The word none ticks its own box and leaves the text empty instead
// of appearing as a dictionary name. A stored de_DE stays visible under the rule although the box
// is disabled.
INSTANTIATE_TEST_SUITE_P(
    Stored, DecideDlgOpenTest,
    testing::Values(
        OpenCase{"Vocabulary", {{"Mode", "vocabulary"}}, 1, "", 0, "", true},
        OpenCase{"VocabularyInCapitals", {{"Mode", "VOCABULARY"}}, 1, "", 0, "", true},
        OpenCase{"UnknownModeIsTheRule", {{"Mode", "words"}}, 0, "", 0, "", false},
        OpenCase{
            "NoDictionary", {{"Mode", "vocabulary"}, {"Dictionary", "none"}}, 1, "", 1, "", false},
        OpenCase{"NoDictionaryInCapitals",
                 {{"Mode", "vocabulary"}, {"Dictionary", "NONE"}},
                 1,
                 "",
                 1,
                 "",
                 false},
        OpenCase{"EverythingSet",
                 {{"Mode", "vocabulary"},
                  {"Dictionary", "/usr/share/hunspell/en_GB.dic"},
                  {"Report", "/home/alice/scans/report.tsv"}},
                 1,
                 "/usr/share/hunspell/en_GB.dic",
                 0,
                 "/home/alice/scans/report.tsv",
                 true},
        OpenCase{
            "DictionaryKeptUnderTheRule", {{"Dictionary", "de_DE"}}, 0, "de_DE", 0, "", false}),
    CaseName());

struct OkCase : NamedCase<OkCase> {
    Stored stored;                                   // before the dialog opens
    std::vector<int> clicks;                         // in this order, then
    std::vector<std::pair<int, std::string>> texts;  // typed into emptied boxes
    DecideSettings::Mode mode;
    std::string dictionary;
    std::string report;
};

class DecideDlgOkTest : public DecideDlgTest, public testing::WithParamInterface<OkCase> {};

TEST_P(DecideDlgOkTest, OkWritesWhatTheRunReads) {
    const OkCase& c = GetParam();
    Store(c.stored);
    WithDecide([&](fw::Dialog& dialog) {
        // Clicks come before the typing because the dictionary box is disabled until the
        // vocabulary is chosen.
        for (const int id : c.clicks)
            Click(id);
        for (const auto& [id, text] : c.texts) {
            // Emptied first, so a stored value does not mix with the typed one; a case with the
            // text "" thus simply clears its box.
            dialog.Item<fw::Edit>(id).SetText("");
            Type(id, text);
        }
        Click(fw::kIdOk);
        EXPECT_FALSE(dialog.IsOpen());
    });
    const DecideSettings read = DecideSettings::Read(Settings());
    EXPECT_EQ(read.mode, c.mode);
    EXPECT_EQ(read.dictionary, c.dictionary);
    EXPECT_EQ(read.reportPath, c.report);
    EXPECT_TRUE(Hooks().messages.empty());
}

using Mode = DecideSettings::Mode;

// In NoDictionary the ticked box is stored as the word none in the dictionary setting, and
// unticking it in NoDictionaryTakenBack brings back an empty one. BackToTheRuleKeepsTheDictionary
// ends with en_GB still stored, since choosing the rule disables the box without clearing it.
INSTANTIATE_TEST_SUITE_P(
    Choices, DecideDlgOkTest,
    testing::Values(
        OkCase{"Vocabulary", {}, {kVocabulary}, {}, Mode::Vocabulary, "", ""},
        OkCase{"VocabularyWithADictionary",
               {},
               {kVocabulary},
               {{kDictionary, "en_GB"}},
               Mode::Vocabulary,
               "en_GB",
               ""},
        OkCase{"DictionaryPath",
               {},
               {kVocabulary},
               {{kDictionary, "/opt/dict/fr.dic"}},
               Mode::Vocabulary,
               "/opt/dict/fr.dic",
               ""},
        OkCase{"NoDictionary", {}, {kVocabulary, kNoDictionary}, {}, Mode::Vocabulary, "none", ""},
        OkCase{"NoDictionaryTakenBack",
               {{"Mode", "vocabulary"}, {"Dictionary", "none"}},
               {kNoDictionary},
               {},
               Mode::Vocabulary,
               "",
               ""},
        OkCase{"ReportUnderTheRule",
               {},
               {},
               {{kReport, "/tmp/what-a-default-run-does.tsv"}},
               Mode::Rule,
               "",
               "/tmp/what-a-default-run-does.tsv"},
        OkCase{"BackToTheRuleKeepsTheDictionary",
               {{"Mode", "vocabulary"}, {"Dictionary", "en_GB"}, {"Report", "/tmp/r.tsv"}},
               {kRule},
               {{kReport, ""}},
               Mode::Rule,
               "en_GB",
               ""},
        OkCase{"ClickingTheChosenModeKeepsIt",
               {},
               {kVocabulary, kVocabulary},
               {},
               Mode::Vocabulary,
               "",
               ""}),
    CaseName());

TEST_F(DecideDlgTest, OkOnTheUntouchedDialogLeavesTheSettingsFileAsItWas) {
    const Stored cases[] = {
        {},
        {{"Dictionary", "de_DE"}},
        {{"Mode", "Vocabulary"}, {"Dictionary", "NONE"}, {"Report", "/tmp/r.tsv"}},
    };
    // The settings are not cleared between rounds: the third set is written over the de_DE of the
    // second. Its spellings Vocabulary and NONE would change the bytes if OK wrote back its own
    // spelling, and the empty first set would if OK wrote out defaults.
    for (const Stored& stored : cases) {
        SCOPED_TRACE(stored.empty() ? "NoSection" : stored.front().second);
        Store(stored);
        const std::string before = SettingsBytes();
        WithDecide([&](fw::Dialog& dialog) { dialog.PressOk(); });
        EXPECT_EQ(SettingsBytes(), before);
    }
}

TEST_F(DecideDlgTest, ARelativeReportPathIsRefusedAndTheDialogStaysOpen) {
    const std::string before = SettingsBytes();
    WithDecide([&](fw::Dialog& dialog) {
        Click(kVocabulary);
        Type(kReport, "reports/last.tsv");
        Click(fw::kIdOk);
        EXPECT_TRUE(dialog.IsOpen());
        // Stops the script here if no message came, because the next lines index the list.
        ASSERT_EQ(Hooks().messages.size(), 1u);
        EXPECT_EQ(Hooks().messages[0].text, strings::kReportNotAbsolute);
        EXPECT_EQ(Hooks().messages[0].ownerTemplate, res::kIdDecide);
        EXPECT_TRUE(dialog.Item<fw::Edit>(kReport).HasFocus());
        // The mode was changed as well and is fine by itself, yet it must not reach the file
        // either: a refused path holds back the whole set of changes.
        EXPECT_EQ(SettingsBytes(), before);

        dialog.Item<fw::Edit>(kReport).SetText("");
        Type(kReport, "/tmp/last.tsv");
        Click(fw::kIdOk);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(DecideSettings::Read(Settings()).reportPath, "/tmp/last.tsv");
    EXPECT_EQ(Hooks().messages.size(), 1u);
}

struct Closing {
    const char* name;
    std::function<void(fw::Dialog&)> close;
};

TEST_F(DecideDlgTest, CancelEscAndTheCloseBoxWriteNothing) {
    Store({{"Mode", "vocabulary"}, {"Dictionary", "en_US"}});
    const std::string before = SettingsBytes();
    const Closing closings[] = {
        {"CancelButton", [this](fw::Dialog&) { Click(fw::kIdCancel); }},
        {"Escape", [](fw::Dialog& d) { user::Key(*d.Widget()->focusWidget(), Qt::Key_Escape); }},
        {"CloseBox", [](fw::Dialog& d) { d.Widget()->close(); }},
    };
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.name);
        WithDecide([&](fw::Dialog& dialog) {
            Click(kNoDictionary);
            Type(kReport, "/tmp/report.tsv");
            // Clicked last, since choosing the rule disables the no-dictionary box that the first
            // click needs.
            Click(kRule);
            c.close(dialog);
            EXPECT_FALSE(dialog.IsOpen());
        });
        EXPECT_EQ(SettingsBytes(), before);
    }
}

// Walks the dictionary box through vocabulary (on), no dictionary ticked (off), unticked (on) and
// the rule (off). The text typed in the first state must survive being disabled, and the
// no-dictionary box must stay enabled while ticked, or the user could not untick it.
TEST_F(DecideDlgTest, TheDictionaryIsTypedOnlyWhenTheWordsDecideWithOne) {
    WithDecide([&](fw::Dialog& dialog) {
        fw::CheckBox& none = dialog.Item<fw::CheckBox>(kNoDictionary);
        Click(kVocabulary);
        EXPECT_TRUE(DictionaryEnabled(dialog));
        EXPECT_TRUE(none.IsEnabled());
        Type(kDictionary, "en_GB");
        Click(kNoDictionary);
        EXPECT_FALSE(DictionaryEnabled(dialog));
        EXPECT_TRUE(none.IsEnabled());
        Click(kNoDictionary);
        EXPECT_TRUE(DictionaryEnabled(dialog));
        EXPECT_EQ(TextOf(dialog, kDictionary), "en_GB");
        Click(kRule);
        EXPECT_FALSE(DictionaryEnabled(dialog));
        EXPECT_FALSE(none.IsEnabled());
        EXPECT_EQ(CheckOf(dialog, kVocabulary), 0);
        dialog.PressCancel();
    });
}

}  // namespace
