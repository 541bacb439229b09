#pragma once

#include <string>

// Where the program's files live. Built once at start-up from the running executable and the
// environment; tests build their own so that nothing touches the real home folder.
struct ProgramPaths {
    std::string programFile;  // host path of the executable
    std::string windowsDir;   // the folder that plays the Windows directory

    // /proc/self/exe; $MORVANE_WINDIR, else $XDG_CONFIG_HOME, else ~/.config.
    static ProgramPaths FromEnvironment();

    // The executable's name less a final extension: MORVANE.EXE gives MORVANE.
    std::string Stem() const;
    // windowsDir / stem + ".INI".
    std::string SettingsFile() const;
    // Beside the program: stem + ".lst" and stem + ".HLP".
    std::string WordListFile() const;
    std::string HelpFile() const;
};
