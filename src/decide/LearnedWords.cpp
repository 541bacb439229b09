#include "decide/LearnedWords.h"

#include <map>

#include "conversion/ConversionOptions.h"
#include "conversion/ExceptionWordSet.h"
#include "decide/DecidingConverter.h"
#include "decide/HyphenDecider.h"
#include "decide/Vocabulary.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"

namespace {

class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

// Of each word split at a line end, how often the evidence kept its hyphen and how often
// anything else was decided.
class Tallies final : public DecisionRows {
public:
    void Add(DecisionRow row) override {
        // Two hyphens, and one that follows no word, split no word.
        const std::string_view rule = row.decision.rule;
        if (rule == "dash" || rule == "lone")
            return;
        const bool byEvidence = rule == "document" || rule == "folder";
        Tally& tally = tallies_[std::move(row.left)];
        if (byEvidence && row.decision.action == HyphenDecision::Action::Keep)
            ++tally.kept;
        else
            ++tally.other;
    }

    std::vector<std::string> AlwaysKept() const {
        std::vector<std::string> words;
        for (const auto& [word, tally] : tallies_)
            if (tally.kept > 0 && tally.other == 0)
                words.push_back(word);
        return words;
    }

private:
    struct Tally {
        int kept = 0;
        int other = 0;
    };
    std::map<std::string, Tally> tallies_;
};

}  // namespace

std::vector<std::string> LearnedWords(const std::vector<std::string>& hostPaths) {
    Pipeline pipeline;
    Vocabulary vocabulary;
    for (const std::string& path : hostPaths)
        vocabulary.ReadFile(pipeline, path);
    vocabulary.Finish();
    const ExceptionWordSet noList;
    const HyphenDecider decider(noList, vocabulary.Folder(), nullptr);
    // The decisions of a dry run, with no report but these tallies.
    Tallies tallies;
    DecidingConverter converter(ConversionOptions{}, decider, &tallies);
    NoPump pump;
    for (const std::string& path : hostPaths) {
        TextReader input;
        if (input.Open(path))
            converter.ConvertFile(pipeline, input, nullptr, path, vocabulary.File(path), pump);
    }
    return tallies.AlwaysKept();
}
