#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/CliFixture.h"
#include "support/NotAFile.h"

namespace {

// The settings file and the word list given with --ini and --words.
class NamedFiles : public CliFixture {};

// A pipe, a folder, a device or a huge file is refused before anything is converted, with its
// reason; none makes the run wait or read without end.
TEST_F(NamedFiles, WhatIsNoRegularFileEndsTheRunBeforeItStarts) {
    Scan("a.txt", "hy-\r\nphen\r\n");
    for (const char* option : {"--ini", "--words"}) {
        const TempDir things;
        for (const NotAFile& c : MakeNotAFiles(things)) {
            SCOPED_TRACE(std::string(option) + " " + c.name);
            EXPECT_EQ(Main({"--convert", option, c.path, scans_}), 1);
            EXPECT_EQ(err_.str(), "morvane: " + c.path + ": " + c.reason + "\n");
            EXPECT_EQ(out_.str(), "");
            EXPECT_FALSE(Exists(Scans("A.000")));
        }
    }
}

TEST_F(NamedFiles, MissingFileIsAWarningAndTheRunGoesOn) {
    struct Case {
        const char* name;
        const char* option;
        const char* without;
    };
    const Case cases[] = {
        {"Settings", "--ini", "running on the default settings"},
        {"WordList", "--words", "running without exception words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string scan = Scan("a.txt", "a socio-\r\neconomic\r\n");
        const std::string missing = temp_ / "missing";
        EXPECT_EQ(Main({"--convert", c.option, missing, scans_, "a.txt"}), 0);
        EXPECT_EQ(err_.str(),
                  "morvane: " + missing + ": No such file or directory (" + c.without + ")\n");
        EXPECT_EQ(ReadBytes(Scans("A.000")), "a socioeconomic\r\n");
        std::filesystem::remove(Scans("A.000"));
    }
}

// The settings file and the word list in the settings folder, used when none is named, are
// refused as the named ones are: a run on defaults in their place would convert without a word
// of what the user set.
TEST_F(NamedFiles, DefaultFileThatIsNoRegularFileEndsTheRun) {
    Scan("a.txt", "a socio-\r\neconomic\r\n");
    for (const std::string& target : {paths_.SettingsFile(), paths_.WordListFile()}) {
        const TempDir things;
        for (const NotAFile& c : MakeNotAFiles(things)) {
            SCOPED_TRACE(target + " " + c.name);
            std::filesystem::create_symlink(c.path, target);
            EXPECT_EQ(Main({"--convert", scans_}), 1);
            EXPECT_EQ(err_.str(), "morvane: " + target + ": " + c.reason + "\n");
            EXPECT_EQ(Main({"--convert", "-"}), 1);
            EXPECT_EQ(err_.str(), "morvane: " + target + ": " + c.reason + "\n");
            EXPECT_FALSE(Exists(Scans("A.000")));
            std::filesystem::remove(target);
        }
    }
}

// Learning words reads no word list, so none in its way stops it.
TEST_F(NamedFiles, LearningWordsIgnoresTheWordList) {
    Scan("a.txt", "a self-\r\nmade word, self-made\r\n");
    std::filesystem::create_symlink("/dev/zero", paths_.WordListFile());
    EXPECT_EQ(Main({"--learn-words", scans_}), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
}

TEST_F(NamedFiles, MissingDefaultFilesAreNoNews) {
    Scan("a.txt", "hy-\r\nphen\r\n");
    EXPECT_EQ(Main({"--convert", scans_}), 0);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(ReadBytes(Scans("A.000")), "hyphen\r\n");
}

}  // namespace
