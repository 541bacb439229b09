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

}  // namespace
