#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "decide/DecideSettings.h"
#include "decide/DecidingConverter.h"
#include "decide/DecisionReportWriter.h"
#include "decide/HyphenDecider.h"
#include "decide/PinnedDecisions.h"
#include "decide/Vocabulary.h"

class ChunkPump;
class CommonWords;
class FollowingInputs;
class HyphenPatterns;
class Pipeline;
class SpellDictionary;
class TextReader;
class TextWriter;

// The part of a run that decides line-end hyphens: the words of the listed files, counted
// before the first file, the dictionary, the decisions and their report, and the reviewed
// decisions that it pins. Its files go through the run's pipeline, the counting as the
// converting.
class DecidingRun {
public:
    // Whether a run with these settings converts through here rather than through the line
    // filter's fast path: a form beyond ascii, joins across files, a decision mode, a report or
    // a dry run.
    static bool Wanted(const DecideSettings& settings, const HyphenForms& forms);

    // Reads the words of `inputs` (host paths) when the vocabulary mode is on, with the
    // settings' counts file, and opens the dictionary and its language's hyphenation patterns;
    // lines that end in one of `forms` are hyphenated. Throws CountsFileError for a counts file
    // that cannot be read or was counted with other hyphen forms, std::runtime_error when a named
    // dictionary cannot be had and std::system_error on a read error.
    DecidingRun(const DecideSettings& settings, const ConversionOptions& options,
                const ExceptionWordSet& words, const std::vector<std::string>& inputs,
                const HyphenForms& forms, Pipeline& pipeline);
    ~DecidingRun();

    // Converts one open input; `output` null for a dry run. With joins across files, a word
    // split at its end may take the start of the `following` file.
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const std::string& hostPath, ChunkPump& pump, FollowingInputs& following);
    // The next file converted is not the one after the last.
    void BreakStream() { converter_.BreakStream(); }

    // The report, when the settings ask for one; null otherwise.
    const std::shared_ptr<DecisionReportWriter>& Report() const { return report_; }
    // What became of the reviewed decisions, once the files are converted; nothing without
    // them.
    std::optional<PinnedDecisions::Outcome> Reviewed() const;
    // Whether most of the files read end in a split word while the run does not join across
    // files: they look like pages, whose words --across-files would join.
    bool LooksLikePagesApart() const;

private:
    Pipeline& pipeline_;
    Vocabulary vocabulary_;
    std::shared_ptr<const WordCounts> corpus_;  // the counts file's, when there is one
    std::unique_ptr<SpellDictionary> dictionary_;
    std::unique_ptr<HyphenPatterns> patterns_;  // of the first dictionary's language, if installed
    std::unique_ptr<CommonWords> commonWords_;  // of the dictionaries' languages, if installed
    HyphenDecider decider_;
    std::shared_ptr<DecisionReportWriter> report_;
    DecidingConverter converter_;
    const bool acrossFiles_;
    const std::shared_ptr<const PinnedDecisions> pinned_;
    std::set<std::string> read_;  // the files converted to their end, with pins to apply
};
