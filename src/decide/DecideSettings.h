#pragma once

#include <memory>
#include <string>
#include <vector>

class PinnedDecisions;
class SettingsStore;
class WordCounts;

// The opt-in ways of deciding line-end hyphens, from the settings section [Decide]. With the
// section absent every field keeps its default, and a run converts exactly as the line filter
// alone does.
//
//   [Decide]
//   Mode=vocabulary         each hyphen by the folder's own words (absent: the filter's rule)
//   Dictionary=en_US        a hunspell name, a .dic path, or none (absent: en_US,en_GB, those
//                           installed)
//   Report=/path/r.tsv      where a run writes its decision report (absent: no report)
//   Hyphens=ascii,soft,not  the forms that count as a line-end hyphen (absent: ascii)
//   AcrossFiles=1           join a hyphen on a file's last line with the next file's first word
//   Vocabulary=/path/c.tsv  a counts file of morvane --count-words, weighed after the folder
struct DecideSettings {
    enum class Mode { Rule, Vocabulary };

    // The Dictionary value that turns the spelling dictionary off, in any letter case.
    static constexpr const char* kNoDictionary = "none";
    static bool IsNoDictionary(const std::string& dictionary);

    Mode mode = Mode::Rule;
    std::string dictionary;  // empty: the default dictionary
    std::string reportPath;  // host path; empty: no report
    // Host path of a counts file whose words the vocabulary mode weighs after the folder's own;
    // empty: none.
    std::string vocabularyPath;
    std::vector<std::string> hyphens{"ascii"};
    bool acrossFiles = false;
    // Not a setting: a run that writes its report and no output file (the command line's
    // --dry-run).
    bool dryRun = false;
    // Not a setting: the reviewed decisions that the run pins (--decisions, the window's
    // review). They remember what one run applied: each run is given its own.
    std::shared_ptr<const PinnedDecisions> decisions;
    // Not a setting: the counts of vocabularyPath, read once for every run of a command; null:
    // each run reads them.
    std::shared_ptr<const WordCounts> vocabulary;

    // As the report path: the run hands the report to its caller instead of writing a file.
    static constexpr const char* kReportToCaller = "-";

    // Whether anything differs from the line filter's own behaviour.
    bool AnyOn() const;

    static DecideSettings Read(const SettingsStore& store);
    // "ascii, soft,not" gives ascii, soft and not; empty items are dropped.
    static std::vector<std::string> SplitList(const std::string& text);
    // Writes the mode, the dictionary and the report path, the choices the window offers. A
    // value that reads back the same already is left alone, so confirming unchanged choices
    // leaves the settings file as it was (with no [Decide] section, none appears).
    void WriteChoices(SettingsStore& store) const;
};
