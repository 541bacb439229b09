#pragma once

#include <memory>
#include <string>
#include <vector>

#include "conversion/LineFilter.h"
#include "pipeline/Pipeline.h"
#include "run/FilterConverter.h"

struct DecideSettings;
class ChunkPump;
class DecidingRun;
class ExceptionWordSet;
class FollowingInputs;
class HyphenForms;
class TextReader;
class TextWriter;

// How a run converts its files, chosen here once for the batch run and for a stream: with
// nothing on beyond the line filter, the filter's fast path; else the deciding run (hyphen
// forms, joins across files, decisions by vocabulary, a report, a dry run), which with the
// filter's own decisions gives the filter's bytes. Every file goes through one pipeline.
class RunConversion {
public:
    // Counts the words of `inputs` (host paths) when the settings decide by vocabulary. Throws
    // std::runtime_error when a named dictionary cannot be had and std::system_error on a read
    // error.
    RunConversion(const DecideSettings& decide, const ConversionOptions& options,
                  const ExceptionWordSet& words, const HyphenForms& forms,
                  const std::vector<std::string>& inputs,
                  const Pipeline::Shape& shape = Pipeline::Shape::ForMachine());
    ~RunConversion();

    // Converts one open input into `output` (null: a dry run, which only the deciding run
    // makes). `name` is the file's name in the report; with joins across files a word split
    // at the file's end may take the start of the `following` file. Read and write errors
    // propagate as std::system_error.
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const std::string& hostPath, ChunkPump& pump, FollowingInputs& following);
    // The next file converted is not the one after the last.
    void BreakStream();

    // The deciding run, with its report; null on the fast path.
    const DecidingRun* Deciding() const { return deciding_.get(); }

private:
    Pipeline pipeline_;
    LineFilter filter_;
    FilterConverter fast_;
    std::unique_ptr<DecidingRun> deciding_;
};
