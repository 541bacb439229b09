/*
 * Takes the [Decide] choices through a settings file and back: each test reads DecideSettings from
 * the store, calls WriteChoices, with or without a change in between, and then checks the store or
 * the file's raw bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "decide/DecideSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

namespace {

class DecideChoices : public testing::Test {
protected:
    // The order matters: path_ is built from dir_, and store_ from path_.
    TempDir dir_;
    std::string path_ = dir_ / "morvane.INI";
    SettingsStore store_{path_};
};

TEST_F(DecideChoices, WrittenChoicesReadBackAndLeaveTheOtherKeys) {
    // Set before the read and not changed below, so the hyphens check shows that WriteChoices
    // keeps it.
    store_.Write(keys::kDecideHyphens, "ascii,soft");
    DecideSettings chosen = DecideSettings::Read(store_);
    chosen.mode = DecideSettings::Mode::Vocabulary;
    chosen.dictionary = "/usr/share/hunspell/en_GB.dic";
    chosen.reportPath = "/tmp/report.tsv";
    chosen.WriteChoices(store_);

    const DecideSettings read = DecideSettings::Read(store_);
    EXPECT_EQ(read.mode, DecideSettings::Mode::Vocabulary);
    EXPECT_EQ(read.dictionary, "/usr/share/hunspell/en_GB.dic");
    EXPECT_EQ(read.reportPath, "/tmp/report.tsv");
    EXPECT_EQ(read.hyphens, (std::vector<std::string>{"ascii", "soft"}));
    EXPECT_EQ(store_.Read(keys::kDecideMode), "vocabulary");
}

TEST_F(DecideChoices, UnchangedChoicesLeaveTheFileAsItWas) {
    // "NoFile" has to come first, because the cases share one folder and the later ones leave
    // their file there.
    const struct {
        const char* name;
        std::string before;  // the settings file
    } cases[] = {
        {"NoFile", "<missing>"},
        {"NoSection", "[Default]\r\nExt=.txt\r\n"},
        {"ModeInOtherCase", "[Decide]\r\nMode=Vocabulary\r\nDictionary=none\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before != "<missing>")
            dir_.Write("morvane.INI", c.before);
        DecideSettings::Read(store_).WriteChoices(store_);
        // Bytes are compared, so rewriting "Vocabulary" as "vocabulary" would fail, as would
        // creating a file in the "<missing>" case.
        EXPECT_EQ(ReadBytes(path_), c.before);
    }
}

TEST_F(DecideChoices, BackToTheRuleIsWrittenOverVocabulary) {
    store_.Write(keys::kDecideMode, "vocabulary");
    DecideSettings chosen = DecideSettings::Read(store_);
    chosen.mode = DecideSettings::Mode::Rule;
    chosen.WriteChoices(store_);
    EXPECT_EQ(DecideSettings::Read(store_).mode, DecideSettings::Mode::Rule);
    // The stored text is checked too: "rule" must replace "vocabulary" under the key.
    EXPECT_EQ(store_.Read(keys::kDecideMode), "rule");
}

}  // namespace
