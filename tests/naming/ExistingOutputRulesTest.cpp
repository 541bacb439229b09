/*
 * Checks the rules for an output file that already exists: which choice is offered first, which
 * extension is refused, and what is remembered in the settings file. The first two tests call
 * functions on plain values. The StoredRules tests work on a MORVANE.INI in a temporary folder,
 * writing it directly and reading it back through the store, or the other way round.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "naming/ExistingOutputRules.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using Choice = ExistingOutputChoice;

TEST(ExistingOutputRules, OpeningChoiceFollowsTheStoredMode) {
    // Only 0 and 2 select numbering and overwriting. Any other value, including 7 and -1 which
    // match no choice, falls back to changing the extension.
    const struct {
        int mode;
        Choice expected;
    } cases[] = {{0, Choice::FindFreeNumber},
                 {1, Choice::ChangeExtension},
                 {2, Choice::Overwrite},
                 {7, Choice::ChangeExtension},
                 {-1, Choice::ChangeExtension}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ExistingOutputRules::OpeningChoice(c.mode), c.expected);
    }
}

TEST(ExistingOutputRules, RefusesOnlyTheWholeWordHtml) {
    // The whole text is compared, ignoring case, so a leading dot, a trailing space or an extra
    // letter is enough to make it acceptable.
    const struct {
        const char* text;
        bool forbidden;
    } cases[] = {{"html", true}, {"HTML", true},   {"Html", true}, {".html", false},
                 {"htm", false}, {"html ", false}, {"", false},    {"xhtml", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExistingOutputRules::IsForbiddenExtension(c.text), c.forbidden);
    }
}

class StoredRules : public testing::Test {
protected:
    TempDir temp_;
    // Takes its path from temp_, which therefore has to be declared first. The file does not exist
    // until a test or the store writes it.
    SettingsStore store_{temp_ / "MORVANE.INI"};
};

TEST_F(StoredRules, DontAskStoresNumberingAndOverwritingOnly) {
    const struct {
        const char* name;
        Choice choice;
        AskAgain askAgain;
        int storedMode;  // as read back, starting from Ask
    } cases[] = {
        {"NumberDontAsk", Choice::FindFreeNumber, AskAgain::No, 0},
        {"OverwriteDontAsk", Choice::Overwrite, AskAgain::No, 2},
        {"ChangeDontAsk", Choice::ChangeExtension, AskAgain::No, 1},
        {"NumberAsk", Choice::FindFreeNumber, AskAgain::Yes, 1},
        {"OverwriteAsk", Choice::Overwrite, AskAgain::Yes, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten for every row, so no answer carries over to the next. Starting from 1 makes an
        // answer that was not stored visible: OverwriteAsk still reads 1, while OverwriteDontAsk
        // reads 2.
        temp_.Write("MORVANE.INI", "[Filename]\nMode=1\n");
        ExistingOutputRules::StoreAnswer(store_, c.choice, c.askAgain);
        // The fallback -5 is no expected mode, so a lost key cannot pass for a stored value.
        EXPECT_EQ(store_.ReadInt("Filename", "Mode", -5), c.storedMode);
        EXPECT_EQ(ExistingOutputRules::StoredMode(store_), c.storedMode);
    }
}

// The question reads the section as "FileName" but writes it as the options dialog does, so a
// settings file that had none gets the same header from either.
TEST_F(StoredRules, DontAskWritesTheNamingSectionAsTheOptionsDialogDoes) {
    ExistingOutputRules::StoreAnswer(store_, Choice::Overwrite, AskAgain::No);
    // Compared byte for byte, so the spelling of the section, the CRLF line ends and the absence
    // of any other key all count.
    EXPECT_EQ(ReadBytes(store_.Path()), "[Filename]\r\nMode=2\r\n");
}

TEST_F(StoredRules, ProposesTheStoredExtensionOrLowerCaseTxt) {
    EXPECT_EQ(ExistingOutputRules::ProposedExtension(store_), ".txt");
    temp_.Write("MORVANE.INI", "[Default]\nExt=.DOC\n");
    EXPECT_EQ(ExistingOutputRules::ProposedExtension(store_), ".DOC");
    // A key that is present but empty yields an empty extension. The ".txt" default applies only
    // when there is no key.
    temp_.Write("MORVANE.INI", "[Default]\nExt=\n");
    EXPECT_EQ(ExistingOutputRules::ProposedExtension(store_), "");
}

TEST_F(StoredRules, StoredModeDefaultsToNumbering) {
    // With no file the mode is 0, which leads to numbering. This differs from an unknown stored
    // mode, which leads to changing the extension.
    EXPECT_EQ(ExistingOutputRules::StoredMode(store_), 0);
    EXPECT_EQ(ExistingOutputRules::OpeningChoice(ExistingOutputRules::StoredMode(store_)),
              Choice::FindFreeNumber);
}

}  // namespace
