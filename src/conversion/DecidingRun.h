#pragma once

#include <memory>
#include <string>
#include <vector>

#include "conversion/DecideSettings.h"
#include "conversion/DecidingConversion.h"
#include "conversion/DecisionTable.h"
#include "conversion/HyphenDecider.h"
#include "conversion/Vocabulary.h"

class ChunkPump;
class SpellDictionary;
class TextReader;
class TextWriter;

// The part of a run that decides line-end hyphens: the words of the listed files, counted
// before the first file, the dictionary, the decisions and their report.
class DecidingRun {
public:
    // Whether a run with these settings converts through here rather than through the line
    // filter alone.
    static bool Wanted(const DecideSettings& settings);

    // Reads the words of `inputs` (host paths) when the vocabulary mode is on, and opens the
    // dictionary. Throws std::runtime_error when a named dictionary cannot be had and
    // std::system_error on a read error.
    DecidingRun(const DecideSettings& settings, const ConversionOptions& options,
                const ExceptionWordSet& words, const std::vector<std::string>& inputs);
    ~DecidingRun();

    // Converts one open input; `output` null for a dry run.
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const std::string& hostPath, ChunkPump& pump);

    const DecisionTable& Table() const { return table_; }

private:
    Vocabulary vocabulary_;
    std::unique_ptr<SpellDictionary> dictionary_;
    HyphenDecider decider_;
    DecisionTable table_;
    DecidingConversion conversion_;
};
