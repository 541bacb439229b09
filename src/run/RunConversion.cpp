/*
 * Settles at construction which converter the files go through: a DecidingRun when the settings
 * want one, else the line filter's fast path. Both are given the same pipeline.
 */
#include "run/RunConversion.h"

#include "decide/DecideSettings.h"
#include "decide/DecidingRun.h"

// `fast_` keeps a reference to `filter_`, so `filter_` must stay declared before it.
RunConversion::RunConversion(const DecideSettings& decide, const ConversionOptions& options,
                             const ExceptionWordSet& words, const HyphenForms& forms,
                             const std::vector<std::string>& inputs, const Pipeline::Shape& shape)
    : pipeline_(shape), filter_(options, words), fast_(filter_) {
    if (DecidingRun::Wanted(decide, forms))
        deciding_ = std::make_unique<DecidingRun>(decide, options, words, inputs, forms, pipeline_);
}

// Defined here, where DecidingRun is a complete type, as the unique_ptr's deleter needs.
RunConversion::~RunConversion() = default;

void RunConversion::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                                const std::string& hostPath, ChunkPump& pump,
                                FollowingInputs& following) {
    if (deciding_)
        deciding_->ConvertFile(input, output, name, hostPath, pump, following);
    else
        pipeline_.Run(input, output, fast_, pump);
}

void RunConversion::BreakStream() {
    if (deciding_)
        deciding_->BreakStream();
}
