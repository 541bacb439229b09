#pragma once

#include <string>

// Where the program's files live. Built once at start-up from the running executable and the
// environment; tests build their own so that nothing touches the real home folder.
struct ProgramPaths {
    std::string programFile;  // host path of the executable
    std::string windowsDir;   // the folder that plays the Windows directory

    // /proc/self/exe; $MORVANE_WINDIR, else $XDG_CONFIG_HOME/morvane, else ~/.config/morvane.
    static ProgramPaths FromEnvironment();

    // The executable's name less a final extension: MORVANE.EXE gives MORVANE.
    std::string Stem() const;
    // windowsDir / stem + ".INI".
    std::string SettingsFile() const;
    // The user's own word list, windowsDir / stem + ".lst": the one a save writes.
    std::string WordListFile() const;
    // The list that is read: the user's while it exists, else the installed default.
    std::string WordListToRead() const;
    // The installed data beside the program's folder: <prefix>/share/morvane/ for a program in
    // <prefix>/bin/, stem + ".lst" and stem + ".HLP".
    std::string DefaultWordListFile() const;
    std::string HelpFile() const;
    // The message catalogues beside the program's folder: <prefix>/share/locale/.
    std::string LocaleFolder() const;

private:
    std::string DataFolder() const;
};
