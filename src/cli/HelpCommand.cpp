/*
 * Prints the two texts that describe the program itself, the help and the version, to a stream
 * that the caller chooses. Neither function converts anything or returns a status, so checking
 * that the text went out is left to the caller. Values that can differ between systems or builds,
 * such as the paths, the limit on forms and the built-in features, are asked for when the text is
 * printed instead of being written into it. The rest is fixed text, which has to be kept in step
 * with the commands by hand.
 */
#include "cli/Commands.h"

#include <ostream>

#include "decide/CountsFile.h"
#include "decide/SpellDictionary.h"
#include "platform/ProgramPaths.h"
#include "platform/Translation.h"

namespace cli {

using translation::Format;

// The output has two parts. The usage lines are streamed directly, while the remaining text goes
// through Format as one message made of adjacent literals, so a change to any line of it changes
// the whole message. The placeholders are filled in the order of the list at the end: %1 is the
// settings file, %2 the word list, %3 the default word list and %4 the limit on forms. A new value
// belongs at the end of that list, or the numbers in the text must move with it.
void PrintHelp(std::ostream& out, const ProgramPaths& paths) {
    // Option descriptions start after 17 columns: "  --convert" takes 11 and is followed by 6
    // spaces. A longer option such as --decide=vocabulary stands on a line of its own, with its
    // description below at the same indent. The exit status section states what Convert returns: a
    // run that lists no file, a file that was not converted and output that could not be flushed
    // all lead to the failure status there. The limit shown as %4 is the constant that WriteCounts
    // falls back on, so the text follows when that constant changes.
    out << "Usage: morvane\n"
           "       morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST]\n"
           "                         [--across-files] [-r] [FOLDER [PATTERN]]\n"
           "       morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST] FILE...\n"
           "       morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST] -\n"
           "       morvane --convert --decide=vocabulary [--dictionary=NAME|PATH|none]\n"
           "                         [--report=FILE] [--dry-run] [--decisions=FILE]\n"
           "                         [FOLDER [PATTERN]]\n"
           "       morvane --convert --decide=vocabulary --vocabulary=FILE -\n"
           "       morvane --learn-words [--ini FILE] FOLDER [PATTERN]\n"
           "       morvane --count-words [--ini FILE] [--hyphens=LIST] [--most-forms=N]\n"
           "                             [FOLDER [PATTERN] | FILE... | -]\n"
           "       morvane --merge-counts [--most-forms=N] FILE...\n"
        << Format(
               "Removes the hyphenation that OCR leaves at line ends in plain-text files.\n"
               "\n"
               "Without arguments the window opens. With --convert every file of FOLDER\n"
               "(default: the working folder) whose name matches PATTERN (default: *.*,\n"
               "letter case ignored) is converted into a new file, named as the window names\n"
               "it: the base name with the default extension, numbered .000 to .999 when that\n"
               "name is taken, unless the settings say to overwrite or to ask. No file that the\n"
               "run converts is ever overwritten. Each FILE is converted alone, as a run of\n"
               "its own. With --recursive every folder under FOLDER is converted too, each\n"
               "as a run of its own. With -, standard input is converted to standard output.\n"
               "\n"
               "Options:\n"
               "  --convert      convert without a window\n"
               "  --ini FILE     settings file (default: %1)\n"
               "  --words FILE   exception word list (default: %2,\n"
               "                 while it does not exist %3)\n"
               "  --hyphens=LIST the forms that end a line as a hyphen, comma-separated: ascii\n"
               "                 (the default), soft, u2010, u2011, not, equals, oblique (as\n"
               "                 UTF-8), latin1-soft, latin1-not (single Latin-1 bytes)\n"
               "  --across-files join a hyphen on a file's last line with the next file's\n"
               "                 first word, the files taken as pages in the run's order\n"
               "  --decide=vocabulary\n"
               "                 decide each line-end hyphen by the words of the file and of\n"
               "                 the folder, then a spelling dictionary, then spelling rules\n"
               "  --dictionary=NAME|PATH|none\n"
               "                 hunspell dictionary: a name such as en_US, a .dic file, or\n"
               "                 none; several, comma-separated, know what any of them knows\n"
               "                 (default: en_US,en_GB, both spellings, those installed).\n"
               "                 A break that the first one's hyphenation patterns (such as\n"
               "                 hyph_en_US.dic of hyphen-en-us) do not allow keeps its hyphen\n"
               "  --report=FILE  write a tab-separated table of every line-end hyphen and its\n"
               "                 decision, the unsure ones first (- for standard output)\n"
               "  --dry-run      write the report and no output file (the report goes to\n"
               "                 standard output unless --report or the settings name one)\n"
               "  --decisions=FILE\n"
               "                 pin the decisions of a reviewed report (its decision column\n"
               "                 changed to join, keep or leave) wherever its row still matches\n"
               "                 the file's line and words; every other hyphen is decided as\n"
               "                 before\n"
               "  --vocabulary=FILE\n"
               "                 weigh the word counts of FILE (made by --count-words) after\n"
               "                 the file's and the folder's own words; with it, - is decided\n"
               "  --learn-words  print the word-list entries (such as non-) that the folder's\n"
               "                 own words always keep hyphenated, one a line\n"
               "  --count-words  write the word counts that --decide=vocabulary weighs, as a\n"
               "                 sorted tab-separated text, to standard output\n"
               "  --merge-counts add the counts files FILE... into one, to standard output\n"
               "  --most-forms=N keep at most N forms in the counts, the least frequent\n"
               "                 dropped first (default: %4)\n"
               "  -r, --recursive\n"
               "                 convert every folder under FOLDER too, in sorted order;\n"
               "                 hidden folders and links to folders are left out\n"
               "  --quiet        no status line for each converted file\n"
               "  --progress     the progress line on standard error also when that is no\n"
               "                 terminal\n"
               "  --             end the options: a FILE that starts with - follows\n"
               "  -h, --help     show this help and exit\n"
               "      --version  show the version, the build's features and the licence, and\n"
               "                 exit\n"
               "\n"
               "Each file converted is shown on standard output as [ NAME ]==>[ OUTPUT ];\n"
               "messages go to standard error. Without a terminal on standard input, a taken\n"
               "name that the settings say to ask about is numbered instead. On a terminal, a\n"
               "run that takes more than a second shows its progress on standard error.\n"
               "\n"
               "Exit status:\n"
               "  0  every listed file was converted\n"
               "  1  no file matched, a file was skipped, the run stopped or failed, or\n"
               "     standard output could not be written\n"
               "  2  the command line was not understood\n",
               {paths.SettingsFile(), paths.WordListFile(), paths.DefaultWordListFile(),
                std::to_string(CountsFile::kMostForms)});
}

// The two features are learned in different ways: whether there is a window is told by the caller,
// while hunspell support is asked of SpellDictionary. The text is not passed through the
// translation, so its lines read the same in every language and a script can search them.
void PrintVersion(std::ostream& out, Window window) {
    // With a window and hunspell the second line reads "Features: window, hunspell"; without
    // either it reads "Features: no window, no hunspell". A feature that is absent is still named,
    // so its absence can be read from the line.
    out << "morvane " << MORVANE_VERSION << '\n'
        << "Features: " << (window == Window::Built ? "window" : "no window") << ", "
        << (SpellDictionary::HunspellBuilt() ? "hunspell" : "no hunspell") << '\n'
        << "License: MIT\n";
}

}  // namespace cli
