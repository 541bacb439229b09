#include "cli/CommandLineArguments.h"

#include <stdexcept>
#include <string_view>

#include "conversion/DecideSettings.h"
#include "conversion/HyphenForms.h"

namespace {

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// "--ini FILE" or "--ini=FILE": the value, taking the next argument when needed.
std::optional<std::string> OptionValue(std::string_view option,
                                       const std::vector<std::string>& args, std::size_t& index) {
    const std::string_view arg = args[index];
    if (arg == option) {
        if (index + 1 == args.size())
            throw UsageError("option '" + std::string(option) + "' needs a file name");
        return args[++index];
    }
    if (arg.size() > option.size() && arg.substr(0, option.size()) == option &&
        arg[option.size()] == '=') {
        return std::string(arg.substr(option.size() + 1));
    }
    return std::nullopt;
}

// "--hyphens=ascii,soft": the names, each one known.
std::vector<std::string> HyphenList(std::string_view arg) {
    constexpr std::string_view kOption = "--hyphens=";
    std::vector<std::string> names;
    if (arg.size() > kOption.size())
        names = DecideSettings::SplitList(std::string(arg.substr(kOption.size())));
    if (names.empty())
        throw UsageError("option '--hyphens' needs a list of forms, such as --hyphens=ascii,soft");
    try {
        HyphenForms::FromNames(names);
    } catch (const std::invalid_argument& unknown) {
        throw UsageError("unknown hyphen form '" + std::string(unknown.what()) +
                         "' (known: " + HyphenForms::KnownNames() + ")");
    }
    return names;
}

}  // namespace

CommandLineArguments CommandLineArguments::Parse(const std::vector<std::string>& args) {
    CommandLineArguments parsed;
    bool convert = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--convert") {
            convert = true;
        } else if (IsHelp(arg)) {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--across-files") {
            parsed.acrossFiles = true;
        } else if (arg == "--hyphens" || arg.starts_with("--hyphens=")) {
            parsed.hyphens = HyphenList(arg);
        } else if (auto file = OptionValue("--ini", args, i)) {
            parsed.settingsFile = std::move(file);
        } else if (auto words = OptionValue("--words", args, i)) {
            parsed.wordListFile = std::move(words);
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    if (positional.size() > 2)
        throw UsageError("too many arguments: '" + positional[2] + "' (give FOLDER and PATTERN)");
    if (!positional.empty())
        parsed.folder = positional[0];
    if (positional.size() == 2) {
        if (positional[1].find_first_of("/\\") != std::string::npos)
            throw UsageError("PATTERN is a file name or wildcard, not a path: '" + positional[1] +
                             "'");
        parsed.pattern = positional[1];
    }

    if (help) {
        parsed.action = Action::Help;
    } else if (version) {
        parsed.action = Action::Version;
    } else if (convert) {
        parsed.action = Action::Convert;
    } else {
        throw UsageError("nothing to do without --convert");
    }
    return parsed;
}

bool CommandLineArguments::SelectsCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--convert" || arg == "--version" || IsHelp(arg))
            return true;
    }
    return false;
}
