#include "decide/LearnedWords.h"

#include <algorithm>
#include <map>
#include <memory>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "conversion/LineWords.h"
#include "decide/HyphenDecider.h"
#include "decide/HyphenSite.h"
#include "decide/SplitEvidence.h"
#include "decide/Vocabulary.h"
#include "platform/TextFile.h"

namespace {

struct Tally {
    int kept = 0;
    int other = 0;
    LearnedWord learned;
};

void TallyFile(const std::string& hostPath, const HyphenDecider& decider,
               const WordCounts& fileWords, const WordCounts& folder,
               std::map<std::string, Tally>& tallies) {
    TextReader input;
    if (!input.Open(hostPath))
        return;
    auto line = std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize);
    std::string before;
    bool any = false;
    const auto decide = [&](std::string_view next) {
        const HyphenSite site = HyphenSite::Of(before, next);
        if (site.end.form != LineEndHyphen::Form::Hyphen)
            return;
        const HyphenDecision decision = decider.Decide(site, fileWords);
        const bool byEvidence = decision.rule == "document" || decision.rule == "folder";
        Tally& tally = tallies[std::string(site.end.word)];
        if (!byEvidence || decision.action != HyphenDecision::Action::Keep) {
            ++tally.other;
            return;
        }
        ++tally.kept;
        const SplitEvidence::Keys keys(site);
        std::vector<std::string>& forms = tally.learned.forms;
        if (std::find(forms.begin(), forms.end(), keys.kept) == forms.end()) {
            const SplitEvidence seen(folder, keys);
            tally.learned.keptSeen += seen.Kept();
            tally.learned.joinedSeen += seen.Joined();
            forms.push_back(keys.kept);
        }
    };
    while (input.ReadLine(line.get(), LineFilter::kReadSize) != 0) {
        const std::string_view content = LineWords::Content(line.get());
        if (any)
            decide(content);
        before.assign(content);
        any = true;
    }
    if (any)
        decide({});
    input.Close();
}

}  // namespace

std::vector<LearnedWord> LearnedWords(const std::vector<std::string>& hostPaths) {
    Vocabulary vocabulary;
    for (const std::string& path : hostPaths)
        vocabulary.ReadFile(path);
    vocabulary.Finish();
    const ExceptionWordSet noList;
    const HyphenDecider decider(noList, vocabulary.Folder(), nullptr);
    std::map<std::string, Tally> tallies;
    for (const std::string& path : hostPaths)
        TallyFile(path, decider, vocabulary.File(path), vocabulary.Folder(), tallies);
    std::vector<LearnedWord> words;
    for (auto& [word, tally] : tallies) {
        if (tally.kept > 0 && tally.other == 0) {
            LearnedWord& learned = words.emplace_back(std::move(tally.learned));
            learned.word = word;
            learned.lineEnds = static_cast<std::uint64_t>(tally.kept);
        }
    }
    return words;
}
