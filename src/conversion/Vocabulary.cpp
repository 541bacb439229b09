#include "conversion/Vocabulary.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "conversion/HyphenSite.h"
#include "conversion/LineChunkReader.h"
#include "conversion/LineWords.h"
#include "conversion/WorkerPool.h"
#include "platform/TextFile.h"

namespace {

constexpr unsigned kMostThreads = 8;

// A raw line (no LF) less its trailing blanks. A NUL, which ends a line for the line filter,
// is only a byte that is no letter here: the counts are not worth a second look at every line.
std::string_view Content(const char* begin, const char* end) {
    while (end > begin && LineWords::IsBlank(end[-1]))
        --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

}  // namespace

// Raw bytes of whole lines, the line before them, and what counting them found.
struct Vocabulary::Chunk {
    ChunkBytes bytes;
    std::string lead;  // the read before the chunk
    std::uint32_t file = 0;
    std::vector<std::string> forms;  // the two forms of each split word that ends a line
    std::size_t ticket = 0;
};

Vocabulary::Vocabulary(std::size_t chunkSize, const HyphenForms& forms)
    : chunkSize_(chunkSize), forms_(forms) {}

Vocabulary::~Vocabulary() = default;

void Vocabulary::Count(Chunk& chunk, TokenTally& tally) const {
    // A line as the conversion sees it with the run's hyphen forms, in `scratch`; with ascii
    // alone, the line itself.
    std::string scratch;
    const auto asSeen = [&](std::string_view content, LineEndHyphen& end) {
        if (!forms_.OnlyAscii()) {
            scratch.assign(content);
            std::optional<HyphenForms::LineEnd> form;
            content = {scratch.data(), forms_.AsAsciiHyphen(scratch.data(), scratch.size(), form)};
            // Without ascii among the forms, a final "-" of its own is an ordinary byte.
            if (!form && !forms_.Has(HyphenForm::Ascii)) {
                end = LineEndHyphen();
                return content;
            }
        }
        end = LineEndHyphen::Of(content);
        return content;
    };
    LineEndHyphen before;
    asSeen(Content(chunk.lead.data(), chunk.lead.data() + chunk.lead.size()), before);
    std::string stem(before.form == LineEndHyphen::Form::Hyphen ? before.stem : "");
    const char* line = chunk.bytes.buffer.data();
    const char* const end = line + chunk.bytes.size;
    while (line < end) {
        const char* lf = static_cast<const char*>(std::memchr(line, '\n', end - line));
        const char* lineEnd = lf != nullptr ? lf : end;
        LineEndHyphen here;
        const std::string_view content = asSeen(Content(line, lineEnd), here);
        const char* right = nullptr;
        if (!stem.empty()) {
            HyphenSite site;
            site.end.stem = stem;
            site.rightWord = LineWords::FirstWord(content);
            site.rightToken = LineWords::LeadingToken(site.rightWord);
            if (!site.rightToken.empty()) {
                right = site.rightToken.data();
                std::string splitHere = site.SplitHereKey();
                std::string anywhere = site.SplitAnywhereKey();
                tally.Add(splitHere, chunk.file);
                tally.Add(anywhere, chunk.file);
                chunk.forms.push_back(site.KeptForm());
                chunk.forms.push_back(site.JoinedForm());
                chunk.forms.push_back(std::move(splitHere));
                chunk.forms.push_back(std::move(anywhere));
            }
        }
        const char* left = here.form == LineEndHyphen::Form::Hyphen ? here.stem.data() : nullptr;
        LineWords::ForEachToken(content, [&](std::string_view token) {
            if (token.data() != right && token.data() != left)
                tally.Add(token, chunk.file);
        });
        stem.assign(left != nullptr ? here.stem : std::string_view());
        line = lineEnd + 1;
    }
    // A chunk asks about a few words many times over: each is handed on once.
    std::sort(chunk.forms.begin(), chunk.forms.end());
    chunk.forms.erase(std::unique(chunk.forms.begin(), chunk.forms.end()), chunk.forms.end());
}

void Vocabulary::ReadFile(const std::string& hostPath) {
    TextReader input;
    if (!input.Open(hostPath))
        return;
    // The threads start with the first file, so that a run that reads no words starts none.
    if (!pool_) {
        pool_ = std::make_unique<WorkerPool>(WorkerPool::DefaultSize(kMostThreads));
        tallies_.resize(pool_->Size() + 1);
    }
    const std::uint32_t file = ++fileNumber_;
    constexpr std::size_t kHere = static_cast<std::size_t>(-1);
    std::deque<Chunk> chunks;  // under way, in order; a deque keeps them in place
    std::vector<std::string> forms;
    const auto takeOldest = [&] {
        Chunk& oldest = chunks.front();
        if (oldest.ticket != kHere)
            pool_->Wait(oldest.ticket);
        for (std::string& form : oldest.forms)
            forms.push_back(std::move(form));
        // Its buffer serves a later chunk, whose pages are then already there.
        spare_.push_back(std::move(oldest.bytes));
        chunks.pop_front();
    };
    LineChunkReader reader(input, chunkSize_);
    std::string lead;
    try {
        for (bool ended = false; !ended;) {
            Chunk& chunk = chunks.emplace_back();
            if (!spare_.empty()) {
                chunk.bytes = std::move(spare_.back());
                spare_.pop_back();
            }
            chunk.file = file;
            chunk.lead = lead;
            reader.Next(chunk.bytes);
            ended = reader.Ended();
            lead = LineChunkReader::LastRead(chunk.bytes.View());
            // A file of one chunk is counted here: handing it over would cost more than the work.
            if (ended && chunks.size() == 1) {
                chunk.ticket = kHere;
                Count(chunk, tallies_.back());
            } else {
                chunk.ticket = pool_->Submit(
                    [this, &chunk](unsigned worker) { Count(chunk, tallies_[worker]); });
            }
            if (chunks.size() > pool_->Size() + 2)
                takeOldest();
        }
        while (!chunks.empty())
            takeOldest();
    } catch (...) {
        // The workers must be done with the chunks before they go.
        for (Chunk& chunk : chunks) {
            try {
                if (chunk.ticket != kHere)
                    pool_->Wait(chunk.ticket);
            } catch (...) {
            }
        }
        throw;
    }
    input.Close();

    WordCounts& mine = files_[hostPath];
    for (const std::string& form : forms) {
        if (mine.Count(form) != 0)
            continue;
        std::uint32_t n = 0;
        for (const TokenTally& tally : tallies_)
            n += tally.FileCount(form, file);
        if (n > 0)
            mine.Add(form, n);
    }
}

void Vocabulary::Finish() {
    for (const TokenTally& tally : tallies_)
        tally.ForEach(
            [&](std::string_view word, std::uint32_t count) { folder_.Add(word, count); });
}

const WordCounts& Vocabulary::File(const std::string& hostPath) const {
    const auto found = files_.find(hostPath);
    return found == files_.end() ? none_ : found->second;
}
