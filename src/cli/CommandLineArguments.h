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
// [--across-files] [FOLDER [PATTERN]]` (FOLDER may also be one file, or "-" for standard input),
// `--help` and `--version`. Options may stand anywhere; "--" ends them. Option values follow as
// the next argument or after "=".
struct CommandLineArguments {
    enum class Action { Convert, Filter, Help, Version };

    Action action = Action::Convert;
    std::optional<std::string> settingsFile;
    std::optional<std::string> wordListFile;
    // In place of the settings' [Decide] Hyphens and AcrossFiles when given.
    std::optional<std::vector<std::string>> hyphens;
    bool acrossFiles = false;
    std::optional<std::string> folder;
    std::optional<std::string> pattern;

    // Throws UsageError. Help wins over version, version over convert.
    static CommandLineArguments Parse(const std::vector<std::string>& args);
};
