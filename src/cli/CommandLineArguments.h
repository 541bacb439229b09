#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be understood; the text says what is wrong with it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parsed arguments of `morvane --convert [--ini FILE] [--words FILE] [--hyphens=LIST]
// [--across-files] [--decide=vocabulary] [--dictionary=NAME|PATH|none] [--report=FILE]
// [--dry-run] [--decisions FILE] [--vocabulary=FILE] [--recursive] [--quiet] [--progress]
// [FOLDER [PATTERN] | FILE... | -]`, `morvane --learn-words FOLDER [PATTERN]`,
// `morvane --count-words [--hyphens=LIST] [--most-forms=N] [FOLDER [PATTERN] | FILE... | -]`,
// `morvane --merge-counts [--most-forms=N] FILE...`, `--help` and `--version`. Options may
// stand anywhere; "--" ends them. Option values follow as the next argument or after "=".
// Whether the operands name a folder or files is known only once they are looked at (RunPlan).
struct CommandLineArguments {
    enum class Action { Convert, Filter, LearnWords, CountWords, MergeCounts, Help, Version };

    Action action = Action::Convert;
    std::optional<std::string> settingsFile;
    std::optional<std::string> wordListFile;
    // In place of the settings' [Decide] Hyphens and AcrossFiles when given.
    std::optional<std::vector<std::string>> hyphens;
    bool acrossFiles = false;
    std::vector<std::string> operands;
    // In place of the settings' [Decide] Mode, Dictionary and Report when given.
    bool decideByVocabulary = false;
    std::optional<std::string> dictionary;
    std::optional<std::string> reportFile;
    // In place of the settings' [Decide] Vocabulary when given: a counts file.
    std::optional<std::string> vocabularyFile;
    // The forms a counts file keeps at most (CountsFile::kMostForms when not given).
    std::optional<std::size_t> mostForms;
    bool dryRun = false;
    // A reviewed report whose decisions the run pins.
    std::optional<std::string> decisionsFile;
    // Every folder under FOLDER too, each a run of its own.
    bool recursive = false;
    // No status line per converted file.
    bool quiet = false;
    // The progress line on standard error even when it is no terminal.
    bool progress = false;

    // Throws UsageError. Help wins over version, version over the others.
    static CommandLineArguments Parse(const std::vector<std::string>& args);
};
