/*
 * Drives the hyphen decision dialog from its menu command and checks what it shows for stored
 * settings, what OK saves, what the ways of cancelling leave alone and how its controls enable one
 * another. A test stores its settings first, then gives WithDecide a script that runs in the modal
 * hook while the dialog is open; what was saved is mostly checked after it has closed. Click and
 * Type reach the dialog only from inside that script, because they act on the innermost open
 * dialog and otherwise on the form.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "decide/DecideSettings.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/NamedCase.h"
#include "support/qt/UserInput.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

namespace ids = res::decide;

using Stored = std::vector<std::pair<keys::Text, std::string>>;
using Mode = DecideSettings::Mode;

// The hyphen decision dialog as the user reaches it, from its menu item.
class DecideDlgTest : public WindowTest {
protected:
    // Returns once the dialog has closed. The scripts here end by closing it themselves, and the
    // count of unanswered modal dialogs must still be 0 afterwards.
    void WithDecide(const std::function<void(fw::Dialog&)>& script) {
        bool opened = false;
        Hooks().onModal = [&](fw::Dialog& dialog) {
            opened = true;
            // ASSERT leaves only this lambda: with a wrong dialog the script is skipped, but the
            // test function itself goes on.
            ASSERT_EQ(dialog.Layout().id, res::kIdDecide);
            script(dialog);
        };
        ASSERT_TRUE(Choose(res::kIdDecideCommand));
        // The hook holds references to `opened` and `script`, which end with this call, so it must
        // not stay set.
        Hooks().onModal = nullptr;
        // Without this check a command that opened nothing would pass, since the expectations in
        // the script would never have run.
        EXPECT_TRUE(opened);
        EXPECT_EQ(Hooks().unansweredModals, 0);
    }

    SettingsStore& Settings() { return App().Settings(); }
    // Writes just the keys given. In a test that loops over cases, keys stored by an earlier case
    // therefore stay in force.
    void Store(const Stored& keys) {
        for (const auto& [key, value] : keys)
            Settings().Write(key, value);
    }
    // The raw bytes of the file, so that a change of spelling, order or layout counts as a
    // difference too, not only a change of meaning.
    std::string SettingsBytes() const { return ReadBytes(Paths().SettingsFile()); }

    // Gives 1 for chosen and 0 for not. The two ways of deciding are read as check boxes as well,
    // so this serves them and the no-dictionary box alike.
    static int CheckOf(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::CheckBox>(id).GetCheck();
    }
    static std::string TextOf(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::Edit>(id).GetText();
    }
    // Whether the dictionary box can be typed into; its label always goes with it.
    static bool DictionaryEnabled(fw::Dialog& dialog) {
        // The label and the example are compared with the box, not with a fixed state, so a caller
        // expecting either state also checks that the three agree.
        const bool box = dialog.Item<fw::Edit>(ids::kDictionary).IsEnabled();
        EXPECT_EQ(dialog.Item<fw::Static>(ids::kDictionaryLabel).IsEnabled(), box);
        EXPECT_EQ(dialog.Item<fw::Static>(ids::kDictionaryExample).IsEnabled(), box);
        return box;
    }
};

// Nothing is stored beforehand, so these are the defaults. Under the rule both the dictionary box
// and its no-dictionary check box are disabled.
TEST_F(DecideDlgTest, WithoutTheSectionTheRuleIsChosenAndNothingElse) {
    WithDecide([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, ids::kRule), 1);
        EXPECT_EQ(CheckOf(dialog, ids::kVocabulary), 0);
        EXPECT_EQ(TextOf(dialog, ids::kDictionary), "");
        EXPECT_EQ(CheckOf(dialog, ids::kNoDictionary), 0);
        EXPECT_EQ(TextOf(dialog, ids::kReport), "");
        EXPECT_FALSE(DictionaryEnabled(dialog));
        EXPECT_FALSE(dialog.Item<fw::CheckBox>(ids::kNoDictionary).IsEnabled());
        // Focus starts on OK, the place from which the Tab test further down counts its two Tabs.
        EXPECT_TRUE(dialog.Item<fw::Button>(fw::kIdOk).HasFocus());
        EXPECT_EQ(dialog.Widget()->palette().color(QPalette::Window), QColor(192, 192, 192));
        Screenshot("DecideDlg");
        dialog.PressCancel();
    });
    EXPECT_TRUE(Hooks().messages.empty());
}

// A stored section and the controls it must lead to. `vocabulary` and `noDictionary` are check
// states, 0 or 1, while `dictionaryEnabled` tells whether the dictionary can be typed.
struct OpenCase : NamedCase<OpenCase> {
    Stored stored;
    int vocabulary;
    std::string dictionary;
    int noDictionary;
    std::string report;
    bool dictionaryEnabled;
};

// Each case runs as a test of its own with a new fixture, so it starts from a new temporary folder
// and sees no settings of another case.
class DecideDlgOpenTest : public DecideDlgTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(DecideDlgOpenTest, ShowsTheStoredChoices) {
    const OpenCase& c = GetParam();
    Store(c.stored);
    WithDecide([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, ids::kVocabulary), c.vocabulary);
        // Exactly one of the two ways is chosen: when the vocabulary box gives 1 the rule must
        // give 0, and the other way round.
        EXPECT_EQ(CheckOf(dialog, ids::kRule), 1 - c.vocabulary);
        EXPECT_EQ(TextOf(dialog, ids::kDictionary), c.dictionary);
        EXPECT_EQ(CheckOf(dialog, ids::kNoDictionary), c.noDictionary);
        EXPECT_EQ(TextOf(dialog, ids::kReport), c.report);
        EXPECT_EQ(DictionaryEnabled(dialog), c.dictionaryEnabled);
        if (std::string(c.name) == "EverythingSet")
            Screenshot("DecideDlgEverythingSet");
        dialog.PressCancel();
    });
}

// A mode that is not known, such as "words", opens as the rule. The dictionary value "none", in
// small letters or capitals, never appears as text: it ticks the no-dictionary box and leaves the
// dictionary box empty and disabled. A real dictionary such as "de_DE" is still shown under the
// rule, though it cannot be changed there.
INSTANTIATE_TEST_SUITE_P(
    Stored, DecideDlgOpenTest,
    testing::Values(
        OpenCase{"Vocabulary", {{keys::kDecideMode, "vocabulary"}}, 1, "", 0, "", true},
        OpenCase{"VocabularyInCapitals", {{keys::kDecideMode, "VOCABULARY"}}, 1, "", 0, "", true},
        OpenCase{"UnknownModeIsTheRule", {{keys::kDecideMode, "words"}}, 0, "", 0, "", false},
        OpenCase{"NoDictionary",
                 {{keys::kDecideMode, "vocabulary"}, {keys::kDecideDictionary, "none"}},
                 1,
                 "",
                 1,
                 "",
                 false},
        OpenCase{"NoDictionaryInCapitals",
                 {{keys::kDecideMode, "vocabulary"}, {keys::kDecideDictionary, "NONE"}},
                 1,
                 "",
                 1,
                 "",
                 false},
        OpenCase{"EverythingSet",
                 {{keys::kDecideMode, "vocabulary"},
                  {keys::kDecideDictionary, "/usr/share/hunspell/en_GB.dic"},
                  {keys::kDecideReport, "/home/alice/scans/report.tsv"}},
                 1,
                 "/usr/share/hunspell/en_GB.dic",
                 0,
                 "/home/alice/scans/report.tsv",
                 true},
        OpenCase{"DictionaryKeptUnderTheRule",
                 {{keys::kDecideDictionary, "de_DE"}},
                 0,
                 "de_DE",
                 0,
                 "",
                 false}),
    CaseName());

// The dialog opens on `stored`, takes the clicks and texts, and is closed with OK. The last three
// fields are what DecideSettings::Read must then give.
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
        // Clicks come before texts because the dictionary box is disabled until the vocabulary is
        // chosen, as it is in the cases that type a dictionary.
        for (const int id : c.clicks)
            Click(id);
        for (const auto& [id, text] : c.texts) {
            // Type inserts at the cursor, so without emptying the box the new text would be joined
            // to the stored one. A case with an empty text uses this to clear the box, as with the
            // stored "/tmp/r.tsv".
            dialog.Item<fw::Edit>(id).SetText("");
            Type(id, text);
        }
        Click(fw::kIdOk);
        EXPECT_FALSE(dialog.IsOpen());
    });
    // Read back through the settings reader and not from the controls, so a value that was shown
    // but not saved fails here.
    const DecideSettings read = DecideSettings::Read(Settings());
    EXPECT_EQ(read.mode, c.mode);
    EXPECT_EQ(read.dictionary, c.dictionary);
    EXPECT_EQ(read.reportPath, c.report);
    EXPECT_TRUE(Hooks().messages.empty());
}

// In NoDictionaryTakenBack the box opens ticked because "none" is stored, and one click unticks
// it, which leaves an empty dictionary. In BackToTheRuleKeepsTheDictionary the mode changes while
// "en_GB" stays stored for a later return to the vocabulary. ClickingTheChosenModeKeepsIt clicks
// the same way twice: the second click must not switch it off, as it would with a plain check box.
INSTANTIATE_TEST_SUITE_P(
    Choices, DecideDlgOkTest,
    testing::Values(OkCase{"Vocabulary", {}, {ids::kVocabulary}, {}, Mode::Vocabulary, "", ""},
                    OkCase{"VocabularyWithADictionary",
                           {},
                           {ids::kVocabulary},
                           {{ids::kDictionary, "en_GB"}},
                           Mode::Vocabulary,
                           "en_GB",
                           ""},
                    OkCase{"DictionaryPath",
                           {},
                           {ids::kVocabulary},
                           {{ids::kDictionary, "/opt/dict/fr.dic"}},
                           Mode::Vocabulary,
                           "/opt/dict/fr.dic",
                           ""},
                    OkCase{"NoDictionary",
                           {},
                           {ids::kVocabulary, ids::kNoDictionary},
                           {},
                           Mode::Vocabulary,
                           "none",
                           ""},
                    OkCase{"NoDictionaryTakenBack",
                           {{keys::kDecideMode, "vocabulary"}, {keys::kDecideDictionary, "none"}},
                           {ids::kNoDictionary},
                           {},
                           Mode::Vocabulary,
                           "",
                           ""},
                    OkCase{"ReportUnderTheRule",
                           {},
                           {},
                           {{ids::kReport, "/tmp/what-a-default-run-does.tsv"}},
                           Mode::Rule,
                           "",
                           "/tmp/what-a-default-run-does.tsv"},
                    OkCase{"BackToTheRuleKeepsTheDictionary",
                           {{keys::kDecideMode, "vocabulary"},
                            {keys::kDecideDictionary, "en_GB"},
                            {keys::kDecideReport, "/tmp/r.tsv"}},
                           {ids::kRule},
                           {{ids::kReport, ""}},
                           Mode::Rule,
                           "en_GB",
                           ""},
                    OkCase{"ClickingTheChosenModeKeepsIt",
                           {},
                           {ids::kVocabulary, ids::kVocabulary},
                           {},
                           Mode::Vocabulary,
                           "",
                           ""}),
    CaseName());

// The third case has "Vocabulary" and "NONE" in spellings that differ from those the other cases
// store. A dialog that rewrote unchanged values in its own spelling would alter the bytes and fail
// here.
TEST_F(DecideDlgTest, OkOnTheUntouchedDialogLeavesTheSettingsFileAsItWas) {
    const Stored cases[] = {
        {},
        {{keys::kDecideDictionary, "de_DE"}},
        {{keys::kDecideMode, "Vocabulary"},
         {keys::kDecideDictionary, "NONE"},
         {keys::kDecideReport, "/tmp/r.tsv"}},
    };
    // The cases share one settings file and build on each other: the third overwrites the "de_DE"
    // left by the second.
    for (const Stored& stored : cases) {
        SCOPED_TRACE(stored.empty() ? "NoSection" : stored.front().second);
        Store(stored);
        // Taken after Store, so that only the dialog can be the cause of a difference.
        const std::string before = SettingsBytes();
        WithDecide([&](fw::Dialog& dialog) { dialog.PressOk(); });
        EXPECT_EQ(SettingsBytes(), before);
    }
}

// The two ways are one tab stop, as in every dialog of the platform: Tab lands on the chosen
// one, and an arrow key chooses the other, which the dictionary's boxes follow.
TEST_F(DecideDlgTest, TabLandsOnTheChosenWayAndArrowsChooseTheOther) {
    // `landsOn` is the way chosen when the dialog opens, `key` the arrow pressed on it, and
    // `stays` the mode that must be saved after OK.
    struct Case {
        const char* name;
        Stored stored;
        int landsOn;
        int key;
        Mode stays;
    };
    const Case cases[] = {
        {"VocabularyThenUp",
         {{keys::kDecideMode, "vocabulary"}},
         ids::kVocabulary,
         Qt::Key_Up,
         Mode::Rule},
        {"RuleThenDown", {}, ids::kRule, Qt::Key_Down, Mode::Vocabulary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case stores nothing and starts from what the first one saved: Up followed by
        // OK left the rule chosen, which is the way it expects to land on.
        Store(c.stored);
        WithDecide([&](fw::Dialog& dialog) {
            // The focus widget is looked up again for each key, because the key before may have
            // moved the focus.
            for (int tab = 0; tab < 2; ++tab)
                user::Key(*dialog.Widget()->focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(dialog.Item<fw::CheckBox>(c.landsOn).HasFocus());
            user::Key(*dialog.Widget()->focusWidget(), c.key);
            const int other = c.landsOn == ids::kRule ? ids::kVocabulary : ids::kRule;
            EXPECT_TRUE(dialog.Item<fw::CheckBox>(other).HasFocus());
            EXPECT_EQ(CheckOf(dialog, other), 1);
            // The dictionary box must follow an arrow key at once, just as it follows a click:
            // enabled when the arrow chose the vocabulary, disabled when it chose the rule.
            EXPECT_EQ(DictionaryEnabled(dialog), other == ids::kVocabulary);
            // One more Tab leaves the two ways for the next control.
            user::Key(*dialog.Widget()->focusWidget(), Qt::Key_Tab);
            EXPECT_FALSE(dialog.Item<fw::CheckBox>(c.landsOn).HasFocus());
            if (c.stays == Mode::Rule)
                Screenshot("DecideDlg_RuleChosenByArrow");
            dialog.PressOk();
        });
        // Read after OK, so the choice made by the arrow key has to be saved and not just shown.
        EXPECT_EQ(DecideSettings::Read(Settings()).mode, c.stays);
    }
}

// Refusal and correction happen in the same open dialog: the first OK is turned down, the second,
// with an absolute path, is accepted.
TEST_F(DecideDlgTest, ARelativeReportPathIsRefusedAndTheDialogStaysOpen) {
    const std::string before = SettingsBytes();
    WithDecide([&](fw::Dialog& dialog) {
        Click(ids::kVocabulary);
        Type(ids::kReport, "reports/last.tsv");
        Click(fw::kIdOk);
        EXPECT_TRUE(dialog.IsOpen());
        // Stops the script here when no message came, since the next lines read the first one.
        ASSERT_EQ(Hooks().messages.size(), 1u);
        EXPECT_EQ(Hooks().messages[0].text, strings::kReportNotAbsolute);
        // The message belongs to the dialog and not to the main window, whose owner number would
        // be 0.
        EXPECT_EQ(Hooks().messages[0].ownerTemplate, res::kIdDecide);
        // The focus goes to the box that has to be corrected.
        EXPECT_TRUE(dialog.Item<fw::Edit>(ids::kReport).HasFocus());
        // The mode was changed to the vocabulary before OK, so this also shows that a refused OK
        // saves none of the choices, not merely that it leaves out the path.
        EXPECT_EQ(SettingsBytes(), before);

        dialog.Item<fw::Edit>(ids::kReport).SetText("");
        Type(ids::kReport, "/tmp/last.tsv");
        Click(fw::kIdOk);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(DecideSettings::Read(Settings()).reportPath, "/tmp/last.tsv");
    // Still the one message from the first OK: the accepted path caused no other.
    EXPECT_EQ(Hooks().messages.size(), 1u);
}

// A way to leave the dialog, with a name for the trace of a failing case.
struct Closing {
    const char* name;
    std::function<void(fw::Dialog&)> close;
};

TEST_F(DecideDlgTest, CancelEscAndTheCloseBoxWriteNothing) {
    Store({{keys::kDecideMode, "vocabulary"}, {keys::kDecideDictionary, "en_US"}});
    const std::string before = SettingsBytes();
    // Clicking Cancel goes through the fixture and needs `this`. Escape is sent to the widget that
    // has the focus, and the close box is stood for by closing the dialog's widget.
    const Closing closings[] = {
        {"CancelButton", [this](fw::Dialog&) { Click(fw::kIdCancel); }},
        {"Escape", [](fw::Dialog& d) { user::Key(*d.Widget()->focusWidget(), Qt::Key_Escape); }},
        {"CloseBox", [](fw::Dialog& d) { d.Widget()->close(); }},
    };
    // The closings can share one settings file because each must leave it as it found it; the
    // comparison is with the bytes from before the first.
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.name);
        WithDecide([&](fw::Dialog& dialog) {
            // Dictionary, report path and mode are changed in turn, so saving even one of them
            // would show. The no-dictionary box is clicked before the rule, which would disable
            // it.
            Click(ids::kNoDictionary);
            Type(ids::kReport, "/tmp/report.tsv");
            Click(ids::kRule);
            c.close(dialog);
            EXPECT_FALSE(dialog.IsOpen());
        });
        EXPECT_EQ(SettingsBytes(), before);
    }
}

// Walks one open dialog through its states: the dictionary box needs the vocabulary chosen and the
// no-dictionary box unticked, while the no-dictionary box needs only the vocabulary.
TEST_F(DecideDlgTest, TheDictionaryIsTypedOnlyWhenTheWordsDecideWithOne) {
    WithDecide([&](fw::Dialog& dialog) {
        fw::CheckBox& none = dialog.Item<fw::CheckBox>(ids::kNoDictionary);
        Click(ids::kVocabulary);
        EXPECT_TRUE(DictionaryEnabled(dialog));
        EXPECT_TRUE(none.IsEnabled());
        Type(ids::kDictionary, "en_GB");
        Click(ids::kNoDictionary);
        EXPECT_FALSE(DictionaryEnabled(dialog));
        // The ticked box must stay enabled itself, or the user could not take the choice back.
        EXPECT_TRUE(none.IsEnabled());
        Click(ids::kNoDictionary);
        EXPECT_TRUE(DictionaryEnabled(dialog));
        // Disabling the box does not empty it: the text typed before the tick is there again
        // afterwards.
        EXPECT_EQ(TextOf(dialog, ids::kDictionary), "en_GB");
        Click(ids::kRule);
        EXPECT_FALSE(DictionaryEnabled(dialog));
        EXPECT_FALSE(none.IsEnabled());
        EXPECT_EQ(CheckOf(dialog, ids::kVocabulary), 0);
        dialog.PressCancel();
    });
}

}  // namespace
