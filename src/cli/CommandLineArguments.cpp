/*
 * Parses the argument list in two passes. The first walks the arguments once, sending options
 * through the kOptions table into a Reading and collecting the rest as operands. The second, after
 * the last argument, checks the operands, picks the action and refuses options that do not go with
 * it, which is why options may stand in any order. Each fault is thrown as a UsageError with its
 * text ready to show, and the first one found ends the parse.
 */
#include "cli/CommandLineArguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "cli/TerminalText.h"
#include "conversion/HyphenForms.h"
#include "decide/DecideSettings.h"
#include "platform/DosPathText.h"
#include "platform/Translation.h"

namespace {

using translation::Format;
using translation::Tr;

// What the options have asked for so far.
struct Reading {
    CommandLineArguments arguments;
    // The commands and the two information options are only noted here. Parse weighs them against
    // each other at the end, so `action` does not depend on which came first.
    bool convert = false;
    bool learn = false;
    bool count = false;
    bool merge = false;
    bool help = false;
    bool version = false;
};

// Decides what ApplyOption insists on: with Nothing `--quiet=1` is refused, with Value a missing
// or empty value is.
enum class Takes { Nothing, Value };

// A row of kOptions. `apply` is a plain function pointer, so the lambdas there can capture nothing
// and reach the result only through `reading`; they may throw UsageError on a bad value.
struct Option {
    std::string_view name;
    Takes takes;
    void (*apply)(Reading& reading, std::string value);
};

// The value of "--hyphens=ascii,soft": the names, each one known.
std::vector<std::string> HyphenList(const std::string& list) {
    std::vector<std::string> names = DecideSettings::SplitList(list);
    if (names.empty())
        throw UsageError(
            Tr("option '--hyphens' needs a list of forms, such as --hyphens=ascii,soft"));
    try {
        // Called only for its check: the result is dropped and the names are kept, since the forms
        // are built later from the merged settings.
        HyphenForms::FromNames(names);
    } catch (const std::invalid_argument& unknown) {
        throw UsageError(Format("unknown hyphen form '%1' (known: %2)",
                                {unknown.what(), HyphenForms::KnownNames()}));
    }
    return names;
}

// The value of "--most-forms=N": a whole number of at least 1.
std::size_t MostForms(const std::string& text) {
    std::size_t number = 0;
    // from_chars skips no spaces and takes no sign for an unsigned type, so ' 5', '+5' and '-1'
    // all fail, as does a number too large for size_t. For '12x' it reads 12 and stops at the x,
    // which the comparison of `end` then refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number == 0)
        throw UsageError(Format("--most-forms takes a whole number from 1, not '%1'", {text}));
    return number;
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
         // The option can only switch the vocabulary mode on; a settings file that already asks
         // for it cannot be overruled from here.
         if (mode != "vocabulary")
             throw UsageError(
                 Format("--decide takes 'vocabulary', not '%1'", {TerminalText(mode)}));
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
    {"--count-words", Takes::Nothing, [](Reading& r, std::string) { r.count = true; }},
    {"--merge-counts", Takes::Nothing, [](Reading& r, std::string) { r.merge = true; }},
    {"--most-forms", Takes::Value,
     [](Reading& r, std::string number) { r.arguments.mostForms = MostForms(number); }},
    {"--vocabulary", Takes::Value,
     [](Reading& r, std::string file) { r.arguments.vocabularyFile = std::move(file); }},
    {"--recursive", Takes::Nothing, [](Reading& r, std::string) { r.arguments.recursive = true; }},
    {"-r", Takes::Nothing, [](Reading& r, std::string) { r.arguments.recursive = true; }},
    {"--quiet", Takes::Nothing, [](Reading& r, std::string) { r.arguments.quiet = true; }},
    {"--progress", Takes::Nothing, [](Reading& r, std::string) { r.arguments.progress = true; }},
};

// Applies the option at args[index], taking the next argument as its value when needed.
void ApplyOption(Reading& reading, const std::vector<std::string>& args, std::size_t& index) {
    const std::string& arg = args[index];
    const std::size_t equals = arg.find('=');
    // Without '=' the position is npos and the whole argument is the name. Only the first '='
    // splits, so `--ini=a=b` gives the name --ini and the value a=b.
    const std::string_view name = std::string_view(arg).substr(0, equals);
    for (const Option& option : kOptions) {
        if (option.name != name)
            continue;
        if (option.takes == Takes::Nothing) {
            if (equals != std::string::npos)
                throw UsageError(Format("option '%1' takes no value", {std::string(name)}));
            option.apply(reading, {});
        } else {
            // The bound is checked before `++index` below reads the next argument: an `--ini` that
            // comes last has none to take.
            if (equals == std::string::npos && index + 1 >= args.size())
                throw UsageError(Format("option '%1' needs a value", {TerminalText(arg)}));
            // The following argument is taken as it stands, even one beginning with a dash: `--ini
            // --quiet` names a file called --quiet. Moving `index` on keeps the caller's loop from
            // reading the value again as an argument of its own.
            std::string value =
                equals != std::string::npos ? arg.substr(equals + 1) : args[++index];
            // An unset shell variable gives an empty value, which names no file.
            if (value.empty())
                throw UsageError(Format("option '%1' needs a value, not ''", {std::string(name)}));
            // Options that store a value overwrite it, so of two `--ini` the later one holds.
            option.apply(reading, std::move(value));
        }
        return;
    }
    throw UsageError(Format("unknown option '%1'", {TerminalText(arg)}));
}

// What a stream cannot do: the vocabulary mode would need the stream's own words before its
// first line goes out, unless a counts file brings words enough (--vocabulary); a stream names
// no file for a report row or a dry run to be about, and its size is not known for a progress
// line.
void RefuseOnAStream(const CommandLineArguments& parsed) {
    // Whether the settings' mode goes with it is known once they are read.
    const bool byCorpus = parsed.vocabularyFile.has_value();
    // The message names just the first hit in this order. `--decide=vocabulary --dry-run` is
    // refused for --decide; with `--vocabulary=FILE` added, the first two rows no longer apply and
    // --dry-run is named.
    const char* refused = parsed.decideByVocabulary && !byCorpus ? "--decide"
                          : parsed.dictionary && !byCorpus       ? "--dictionary"
                          : parsed.reportFile                    ? "--report"
                          : parsed.dryRun                        ? "--dry-run"
                          : parsed.acrossFiles                   ? "--across-files"
                          : parsed.decisionsFile                 ? "--decisions"
                          : parsed.progress                      ? "--progress"
                                                                 : nullptr;
    if (refused != nullptr)
        throw UsageError(
            Format("'-' converts one stream as the line filter does and takes no %1"
                   " (give FOLDER or FILE instead)",
                   {refused}));
}

}  // namespace

CommandLineArguments CommandLineArguments::Parse(const std::vector<std::string>& args) {
    Reading reading;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument are shorter than two characters and so count as
        // operands; the length test also comes before `arg[0]` is read. After "--" everything is
        // an operand, a second "--" included.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else {
            // `i` goes by reference, as an option may use up the next argument too.
            ApplyOption(reading, args, i);
        }
    }
    CommandLineArguments& parsed = reading.arguments;
    // An unset shell variable gives an empty operand, which must not stand for the working
    // folder or for no pattern.
    for (const std::string& arg : positional) {
        // This and the two operand checks below run before the action is chosen, so they hold
        // beside --help as well.
        if (arg.empty())
            throw UsageError(
                Tr("an empty FOLDER, PATTERN or FILE names nothing (leave it out instead)"));
    }
    parsed.operands = positional;
    if (positional.size() > 1 &&
        std::find(positional.begin(), positional.end(), "-") != positional.end())
        throw UsageError(Tr("'-' reads standard input and takes no other operand"));
    // Only --learn-words has a fixed limit here; for the other commands several operands may be a
    // list of files.
    if (reading.learn && positional.size() > 2)
        throw UsageError(Format("too many arguments: '%1' (give FOLDER and PATTERN)",
                                {TerminalText(positional[2])}));

    // Each flag adds 0 or 1, however often its option was given: `--convert --convert` makes 1 and
    // passes, `--convert --count-words` makes 2 and is refused unless help or version was asked
    // for.
    const int commands = reading.convert + reading.learn + reading.count + reading.merge;
    if (reading.help) {
        parsed.action = Action::Help;
    } else if (reading.version) {
        parsed.action = Action::Version;
    } else if (commands > 1) {
        throw UsageError(
            Tr("give one of --convert, --learn-words, --count-words and --merge-counts"));
    } else if (reading.count || reading.merge) {
        // Shared by both commands: the first options suit neither, while --hyphens and --ini are
        // refused for --merge-counts only. --most-forms is absent from the list because both take
        // it.
        if (parsed.recursive || parsed.quiet || parsed.progress || parsed.decideByVocabulary ||
            parsed.dictionary || parsed.reportFile || parsed.dryRun || parsed.acrossFiles ||
            parsed.vocabularyFile || parsed.decisionsFile || parsed.wordListFile ||
            (reading.merge && (parsed.hyphens || parsed.settingsFile)))
            throw UsageError(
                Tr("--count-words takes --ini, --hyphens and --most-forms, and"
                   " --merge-counts --most-forms alone"));
        // --count-words may stand without operands, so only merging insists on them.
        if (reading.merge && positional.empty())
            throw UsageError(Tr("--merge-counts needs the counts files to add"));
        parsed.action = reading.count ? Action::CountWords : Action::MergeCounts;
    } else if (parsed.mostForms) {
        // Counting and merging were dealt with above, so whatever is left, even no command at all,
        // has no use for the limit.
        throw UsageError(Tr("--most-forms goes with --count-words and --merge-counts"));
    } else if (reading.learn) {
        if (parsed.recursive || parsed.quiet || parsed.progress)
            throw UsageError(Tr("--recursive, --quiet and --progress go with --convert"));
        parsed.action = Action::LearnWords;
    } else if (reading.convert) {
        // Only "-" as the single operand makes a filter; no operand at all stays an ordinary
        // Convert.
        const bool filter = positional.size() == 1 && positional[0] == "-";
        if (filter && parsed.recursive)
            throw UsageError(Tr("'-' reads standard input: --recursive needs a FOLDER"));
        parsed.action = filter ? Action::Filter : Action::Convert;
        // Runs last, when every option has been read, so it also sees those that came after the
        // "-".
        if (filter)
            RefuseOnAStream(parsed);
    } else if (!positional.empty()) {
        // No command was given. `morvane book.txt` is told about book.txt, while `morvane --quiet`
        // has no operand to name and gets the general message below.
        throw UsageError(
            Format("unexpected argument '%1' without --convert", {TerminalText(positional[0])}));
    } else {
        throw UsageError(Tr("nothing to do without --convert"));
    }
    return parsed;
}
