#include "cli/CommandLineArguments.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "conversion/HyphenForms.h"
#include "decide/DecideSettings.h"

namespace {

// What the options have asked for so far.
struct Reading {
    CommandLineArguments arguments;
    bool convert = false;
    bool learn = false;
    bool help = false;
    bool version = false;
};

enum class Takes { Nothing, Value };

struct Option {
    std::string_view name;
    Takes takes;
    void (*apply)(Reading& reading, std::string value);
};

// The value of "--hyphens=ascii,soft": the names, each one known.
std::vector<std::string> HyphenList(const std::string& list) {
    std::vector<std::string> names = DecideSettings::SplitList(list);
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

// Every option, one row each. Names are matched whole: no abbreviations.
const Option kOptions[] = {
    {"--convert", Takes::Nothing, [](Reading& r, std::string) { r.convert = true; }},
    {"--help", Takes::Nothing, [](Reading& r, std::string) { r.help = true; }},
    {"-h", Takes::Nothing, [](Reading& r, std::string) { r.help = true; }},
    {"--version", Takes::Nothing, [](Reading& r, std::string) { r.version = true; }},
    {"--ini", Takes::Value,
     [](Reading& r, std::string file) { r.arguments.settingsFile = std::move(file); }},
    {"--words", Takes::Value,
     [](Reading& r, std::string file) { r.arguments.wordListFile = std::move(file); }},
    {"--hyphens", Takes::Value,
     [](Reading& r, std::string list) { r.arguments.hyphens = HyphenList(list); }},
    {"--across-files", Takes::Nothing,
     [](Reading& r, std::string) { r.arguments.acrossFiles = true; }},
    {"--decide", Takes::Value,
     [](Reading& r, std::string mode) {
         if (mode != "vocabulary")
             throw UsageError("--decide takes 'vocabulary', not '" + mode + "'");
         r.arguments.decideByVocabulary = true;
     }},
    {"--dictionary", Takes::Value,
     [](Reading& r, std::string name) { r.arguments.dictionary = std::move(name); }},
    {"--report", Takes::Value,
     [](Reading& r, std::string file) { r.arguments.reportFile = std::move(file); }},
    {"--dry-run", Takes::Nothing, [](Reading& r, std::string) { r.arguments.dryRun = true; }},
    {"--decisions", Takes::Value,
     [](Reading& r, std::string file) { r.arguments.decisionsFile = std::move(file); }},
    {"--learn-words", Takes::Nothing, [](Reading& r, std::string) { r.learn = true; }},
    {"--recursive", Takes::Nothing, [](Reading& r, std::string) { r.arguments.recursive = true; }},
    {"-r", Takes::Nothing, [](Reading& r, std::string) { r.arguments.recursive = true; }},
    {"--quiet", Takes::Nothing, [](Reading& r, std::string) { r.arguments.quiet = true; }},
    {"--progress", Takes::Nothing, [](Reading& r, std::string) { r.arguments.progress = true; }},
};

// Applies the option at args[index], taking the next argument as its value when needed.
void ApplyOption(Reading& reading, const std::vector<std::string>& args, std::size_t& index) {
    const std::string& arg = args[index];
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    for (const Option& option : kOptions) {
        if (option.name != name)
            continue;
        if (option.takes == Takes::Nothing) {
            if (equals != std::string::npos)
                throw UsageError("option '" + std::string(name) + "' takes no value");
            option.apply(reading, {});
        } else if (equals != std::string::npos) {
            option.apply(reading, arg.substr(equals + 1));
        } else if (index + 1 < args.size()) {
            option.apply(reading, args[++index]);
        } else {
            throw UsageError("option '" + arg + "' needs a value");
        }
        return;
    }
    throw UsageError("unknown option '" + arg + "'");
}

}  // namespace

CommandLineArguments CommandLineArguments::Parse(const std::vector<std::string>& args) {
    Reading reading;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else {
            ApplyOption(reading, args, i);
        }
    }
    CommandLineArguments& parsed = reading.arguments;
    parsed.operands = positional;
    if (positional.size() > 1 &&
        std::find(positional.begin(), positional.end(), "-") != positional.end())
        throw UsageError("'-' reads standard input and takes no other operand");
    if (reading.learn && positional.size() > 2)
        throw UsageError("too many arguments: '" + positional[2] + "' (give FOLDER and PATTERN)");

    if (reading.help) {
        parsed.action = Action::Help;
    } else if (reading.version) {
        parsed.action = Action::Version;
    } else if (reading.convert && reading.learn) {
        throw UsageError("give --convert or --learn-words, not both");
    } else if (reading.learn) {
        if (parsed.recursive || parsed.quiet || parsed.progress)
            throw UsageError("--recursive, --quiet and --progress go with --convert");
        parsed.action = Action::LearnWords;
    } else if (reading.convert) {
        const bool filter = positional.size() == 1 && positional[0] == "-";
        if (filter && parsed.recursive)
            throw UsageError("'-' reads standard input: --recursive needs a FOLDER");
        parsed.action = filter ? Action::Filter : Action::Convert;
        if (filter && parsed.decisionsFile)
            throw UsageError("--decisions pins the hyphens of files, not of standard input");
    } else if (!positional.empty()) {
        throw UsageError("unexpected argument '" + positional[0] + "' without --convert");
    } else {
        throw UsageError("nothing to do without --convert");
    }
    return parsed;
}
