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

// The parsed arguments of `morvane --convert [--ini FILE] [--words FILE] [FOLDER [PATTERN]]`
// with the hyphen decisions' --decide=vocabulary, --dictionary=NAME, --report=FILE and
// --dry-run, of `morvane --learn-words FOLDER [PATTERN]`, `--help` and `--version`. Options may
// stand anywhere; "--" ends them. Option values may follow as the next argument or after "=".
struct CommandLineArguments {
    enum class Action { Convert, LearnWords, Help, Version };

    Action action = Action::Convert;
    std::optional<std::string> settingsFile;
    std::optional<std::string> wordListFile;
    std::optional<std::string> folder;
    std::string pattern = "*.*";
    bool decideByVocabulary = false;
    std::optional<std::string> dictionary;
    std::optional<std::string> reportFile;
    bool dryRun = false;

    // Throws UsageError. Help wins over version, version over the others.
    static CommandLineArguments Parse(const std::vector<std::string>& args);
    // Whether one of the arguments selects the command line at all.
    static bool SelectsCommandLine(const std::vector<std::string>& args);
};
