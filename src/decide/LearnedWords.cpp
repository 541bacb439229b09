#include "decide/LearnedWords.h"

#include <algorithm>
#include <map>

#include "conversion/ConversionOptions.h"
#include "conversion/ExceptionWordSet.h"
#include "decide/DecidingConverter.h"
#include "decide/HyphenDecider.h"
#include "decide/HyphenSite.h"
#include "decide/SplitEvidence.h"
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
// anything else was decided; and of the kept ones, how often the folder writes each split word.
class Tallies final : public DecisionRows {
public:
    explicit Tallies(const WordCounts& folder) : folder_(folder) {}

    void Add(DecisionRow row) override {
        // Two hyphens, and one that follows no word, split no word.
        const std::string_view rule = row.decision.rule;
        if (rule == "dash" || rule == "lone")
            return;
        const bool byEvidence = rule == "document" || rule == "folder";
        Tally& tally = tallies_[row.left];
        if (!byEvidence || row.decision.action != HyphenDecision::Action::Keep) {
            ++tally.other;
            return;
        }
        ++tally.kept;
        // The row's words are the line end's: they give its site again.
        const SplitEvidence::Keys keys(HyphenSite::Of(row.left, row.right));
        std::vector<std::string>& forms = tally.learned.forms;
        if (std::find(forms.begin(), forms.end(), keys.kept) == forms.end()) {
            const SplitEvidence seen(folder_, keys);
            tally.learned.keptSeen += seen.Kept();
            tally.learned.joinedSeen += seen.Joined();
            forms.push_back(keys.kept);
        }
    }

    std::vector<LearnedWord> AlwaysKept() {
        std::vector<LearnedWord> words;
        for (auto& [word, tally] : tallies_) {
            if (tally.kept > 0 && tally.other == 0) {
                LearnedWord& learned = words.emplace_back(std::move(tally.learned));
                learned.word = word;
                learned.lineEnds = tally.kept;
            }
        }
        return words;
    }

private:
    struct Tally {
        std::uint64_t kept = 0;
        std::uint64_t other = 0;
        LearnedWord learned;
    };
    const WordCounts& folder_;
    std::map<std::string, Tally> tallies_;
};

}  // namespace

std::vector<LearnedWord> LearnedWords(const std::vector<std::string>& hostPaths) {
    Pipeline pipeline;
    Vocabulary vocabulary;
    for (const std::string& path : hostPaths)
        vocabulary.ReadFile(pipeline, path);
    vocabulary.Finish();
    const ExceptionWordSet noList;
    const HyphenDecider decider(noList, vocabulary.Folder(), nullptr);
    // The decisions of a dry run, with no report but these tallies.
    Tallies tallies(vocabulary.Folder());
    DecidingConverter converter(ConversionOptions{}, decider, &tallies);
    NoPump pump;
    for (const std::string& path : hostPaths) {
        TextReader input;
        if (input.Open(path))
            converter.ConvertFile(pipeline, input, nullptr, path, vocabulary.File(path), pump);
    }
    return tallies.AlwaysKept();
}
