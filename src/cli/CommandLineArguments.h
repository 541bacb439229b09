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
// [--across-files] [FOLDER [PATTERN]]`, `--help` and `--version`. Options may stand anywhere; "--"
// ends them. Option values may follow as the next argument or after "=".
struct CommandLineArguments {
    enum class Action { Convert, Help, Version };

    Action action = Action::Convert;
    std::optional<std::string> settingsFile;
    std::optional<std::string> wordListFile;
    // In place of the settings' [Decide] Hyphens and AcrossFiles when given.
    std::optional<std::vector<std::string>> hyphens;
    bool acrossFiles = false;
    std::optional<std::string> folder;
    std::string pattern = "*.*";

    // Throws UsageError. Help wins over version, version over convert.
    static CommandLineArguments Parse(const std::vector<std::string>& args);
    // Whether one of the arguments selects the command line at all.
    static bool SelectsCommandLine(const std::vector<std::string>& args);
};
