/*
 * Sets up the hyphen decider and its converter for one run, then sends each file through them. In
 * vocabulary mode the constructor counts the words of all the inputs before any conversion and
 * gives the decider whatever corpus, patterns and common words it finds; in other modes the
 * decider has the exception words alone. ConvertFile adds the reviewed pins and, with joins across
 * files, a page chain, and notes the finished names that Reviewed tallies later.
 */
#include "decide/DecidingRun.h"

#include "decide/CommonWords.h"
#include "decide/CountsFile.h"
#include "decide/HyphenPatterns.h"
#include "decide/SpellDictionary.h"
#include "pipeline/FollowingInputs.h"
#include "pipeline/PageChain.h"

namespace {

HyphenDecider MakeDecider(const DecideSettings& settings, const ExceptionWordSet& words,
                          const Vocabulary& vocabulary, const SpellDictionary* dictionary) {
    if (settings.mode == DecideSettings::Mode::Vocabulary)
        return HyphenDecider(words, vocabulary.Folder(), dictionary);
    return HyphenDecider(words);
}

// The report's rows are kept beside it; a report handed back is kept in the system's temporary
// folder.
std::shared_ptr<DecisionReportWriter> MakeReport(const std::string& reportPath) {
    // The empty folder makes the writer go straight to the system's temporary folder.
    if (reportPath == DecideSettings::kReportToCaller)
        return std::make_shared<DecisionReportWriter>("");
    // The slash stays in the folder, so "out/r.tsv" gives "out/" and "/r.tsv" gives "/" rather
    // than an empty name; a bare "r.tsv" gives the working directory.
    const std::size_t slash = reportPath.rfind('/');
    return std::make_shared<DecisionReportWriter>(
        slash == std::string::npos ? "." : reportPath.substr(0, slash + 1));
}

}  // namespace

bool DecidingRun::Wanted(const DecideSettings& settings, const HyphenForms& forms) {
    return settings.mode == DecideSettings::Mode::Vocabulary || !settings.reportPath.empty() ||
           settings.dryRun || settings.acrossFiles || !forms.OnlyAscii() ||
           settings.decisions != nullptr;
}

// The decider is made from the vocabulary and the dictionary, and the converter from the decider
// and the report, so the members must stay declared in this order.
DecidingRun::DecidingRun(const DecideSettings& settings, const ConversionOptions& options,
                         const ExceptionWordSet& words, const std::vector<std::string>& inputs,
                         const HyphenForms& forms, Pipeline& pipeline)
    : pipeline_(pipeline),
      vocabulary_(forms),
      dictionary_(settings.mode == DecideSettings::Mode::Vocabulary
                      ? SpellDictionary::Open(settings.dictionary)
                      : nullptr),
      decider_(MakeDecider(settings, words, vocabulary_, dictionary_.get())),
      // Rows are made only for a report that is to be written.
      report_(settings.reportPath.empty() ? nullptr : MakeReport(settings.reportPath)),
      converter_(options, decider_, report_.get(), forms),
      acrossFiles_(settings.acrossFiles),
      pinned_(settings.decisions) {
    // Without vocabulary mode no input is read here, and the corpus, patterns and common words
    // stay null.
    if (settings.mode != DecideSettings::Mode::Vocabulary) {
        vocabulary_.Finish();
        return;
    }
    // The counts file first: one that cannot be used stops the run before the files are read.
    corpus_ = settings.vocabulary;
    // A vocabulary handed over in the settings wins over a path, which is then not opened.
    if (!corpus_ && !settings.vocabularyPath.empty())
        corpus_ = CountsFile::Vocabulary(settings.vocabularyPath, settings.hyphens);
    for (const std::string& input : inputs)
        vocabulary_.ReadFile(pipeline_, input);
    vocabulary_.Finish();
    if (corpus_)
        decider_.UseCorpus(*corpus_);
    // The first dictionary names the text's language; the others add spellings of words.
    const std::vector<std::string> languages = SpellDictionary::Languages(settings.dictionary);
    if (!languages.empty())
        patterns_ = HyphenPatterns::Of(languages.front());
    if (patterns_)
        decider_.UsePatterns(*patterns_);
    commonWords_ = CommonWords::Of(languages);
    if (commonWords_)
        decider_.UseCommonWords(*commonWords_);
}

DecidingRun::~DecidingRun() = default;

void DecidingRun::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                              const std::string& hostPath, ChunkPump& pump,
                              FollowingInputs& following) {
    FilePins pins;
    if (pinned_) {
        pins.file = pinned_->For(name);
        // The report names a file as the run lists it, which is its host name.
        pins.page = [this, &following](std::size_t page) {
            // The text after the last slash is looked up; in a path without one, npos + 1 wraps to
            // 0 and the whole path is taken.
            const std::string path = following.HostPath(page);
            return pinned_->For(std::string_view(path).substr(path.rfind('/') + 1));
        };
    }
    if (!acrossFiles_) {
        converter_.ConvertFile(pipeline_, input, output, name, vocabulary_.File(hostPath), pump,
                               nullptr, pins);
    } else {
        // The chain lives only for this call, while the converter holds a pointer to it. The
        // callback finds a following file's own word counts by its path.
        PageChain chain(following, [this](const std::string& path) -> const WordCounts& {
            return vocabulary_.File(path);
        });
        converter_.ConvertFile(pipeline_, input, output, name, vocabulary_.File(hostPath), pump,
                               &chain, pins);
    }
    // Reached only when the conversion did not throw, so a file that failed midway is not tallied
    // as read.
    if (pinned_)
        read_.insert(name);
}

std::optional<PinnedDecisions::Outcome> DecidingRun::Reviewed() const {
    if (!pinned_)
        return std::nullopt;
    return pinned_->Tally(read_);
}

// More than half must end in a split word: 2 of 3 files pass (4 > 3), 2 of 4 do not (4 > 4 fails),
// and a single file is never enough.
bool DecidingRun::LooksLikePagesApart() const {
    const std::uint32_t read = vocabulary_.FilesRead();
    return !acrossFiles_ && read >= 2 && 2 * vocabulary_.FilesEndingInASplitWord() > read;
}
