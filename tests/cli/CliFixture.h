/*
 * Gives each test its own program, settings and scans folders below one temporary folder and runs
 * cli::Main on them with string streams. A test writes its scans and settings first, calls Main or
 * Convert, then reads the streams and the files.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "platform/ProgramPaths.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

// The command line run in-process on a temporary program folder, settings folder and folder of
// scans, with string streams for the terminal.
class CliFixture : public testing::Test {
protected:
    CliFixture() : scans_(temp_.MakeDir("scans")) {
        paths_.programFile = temp_ / "bin/morvane";
        paths_.windowsDir = temp_.MakeDir("win");
        temp_.MakeDir("bin");
    }

    int Main(const std::vector<std::string>& args, cli::Input input = cli::Input::NoTerminal,
             const std::string& answers = "") {
        // An earlier run may have left the stream at its end, and str() does not reset that state.
        in_.clear();
        in_.str(answers);
        out_.str("");
        err_.str("");
        return cli::Main(args, paths_, in_, out_, err_, input);
    }
    int Convert(cli::Input input = cli::Input::NoTerminal, const std::string& answers = "") {
        return Main({"--convert", scans_}, input, answers);
    }

    std::string Scan(const std::string& name, const std::string& bytes) const {
        return temp_.Write("scans/" + name, bytes);
    }
    std::string Scans(const std::string& relative) const { return scans_ + "/" + relative; }
    void Settings(const std::string& iniText) const { temp_.Write("win/morvane.INI", iniText); }
    int StoredMode() const {
        // The fallback -9 tells a missing Mode from the stored modes 0, 1 and 2.
        return SettingsStore(paths_.SettingsFile()).ReadInt("Filename", "Mode", -9);
    }

    // Declared first, because scans_ is initialised from it.
    TempDir temp_;
    std::string scans_;
    ProgramPaths paths_;
    std::istringstream in_;
    std::ostringstream out_;
    std::ostringstream err_;
};
