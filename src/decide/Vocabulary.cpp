#include "decide/Vocabulary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

#include "conversion/BlockTokens.h"
#include "conversion/LineEndHyphen.h"
#include "conversion/LineWords.h"
#include "decide/HyphenSite.h"
#include "pipeline/LineChunkReader.h"
#include "pipeline/WorkerPool.h"
#include "platform/TextFile.h"

namespace {

constexpr unsigned kMostThreads = 8;
constexpr std::size_t kFormsKept = 4096;

// A raw line (no LF) less its trailing blanks. A NUL, which ends a line for the line filter,
// is only a byte that is no letter here: the counts are not worth a second look at every line.
std::string_view Content(const char* begin, const char* end) {
    while (end > begin && LineWords::IsBlank(end[-1]))
        --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

// How a line ends as the conversion sees it with the run's hyphen forms (`scratch` holds the
// line so seen); with ascii alone, the line itself.
std::string_view AsSeen(const HyphenForms& forms, std::string_view content, std::string& scratch,
                        LineEndHyphen& end) {
    if (!forms.OnlyAscii()) {
        scratch.assign(content);
        std::optional<HyphenForms::LineEnd> form;
        content = {scratch.data(), forms.AsAsciiHyphen(scratch.data(), scratch.size(), form)};
        // Without ascii among the forms, a final "-" of its own is an ordinary byte.
        if (!form && !forms.Has(HyphenForm::Ascii)) {
            end = LineEndHyphen();
            return content;
        }
    }
    end = LineEndHyphen::Of(content);
    return content;
}

// Whether a token holds a hyphen. Most tokens are short and few hold one: a token of up to 16
// bytes whose bytes can be read that far is looked at in two words, without a call.
bool HasHyphen(const char* token, std::size_t length, const char* readable) {
    if (std::endian::native != std::endian::little || length > 16 || readable - token < 16)
        return std::memchr(token, '-', length) != nullptr;
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    std::uint64_t words[2];
    std::memcpy(words, token, sizeof words);
    std::uint64_t found = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        // A high bit set where a byte is a hyphen, or above one; none below the first.
        const std::uint64_t other = words[i] ^ ('-' * kOnes);
        const std::uint64_t zero = (other - kOnes) & ~other & kHighs;
        const std::size_t inside = std::min<std::size_t>(8, length > 8 * i ? length - 8 * i : 0);
        found |= inside == 8 ? zero : zero & ((std::uint64_t{1} << (8 * inside)) - 1);
    }
    return found != 0;
}

// A token with a hyphen of its own also counts its first half under that half and a hyphen,
// "dpkg-" of "dpkg-query": a key that no token holds, as no token ends in a hyphen.
void AddFirstHalf(TokenTally& words, const char* token, std::size_t length, const char* readable,
                  std::uint32_t file) {
    if (HasHyphen(token, length, readable)) {
        const auto* hyphen = static_cast<const char*>(std::memchr(token, '-', length));
        words.Add({token, static_cast<std::size_t>(hyphen - token) + 1}, file);
    }
}

}  // namespace

// Raw bytes of whole lines, the line before them, and the file they come from.
struct Vocabulary::Chunk {
    ChunkBytes bytes;
    std::string lead;  // the read before the chunk
    std::uint32_t file = 0;
};

// What one thread keeps: its counts and the buffer of the chunk it counts. It reads its chunks
// itself, so that their bytes are still in its cache when it counts them.
struct Vocabulary::Worker {
    Tallies tallies;
    Chunk chunk;
};

// One file, read by the threads in turn.
struct Vocabulary::FileRead {
    FileRead(TextReader& input, std::size_t chunkSize, std::uint32_t number)
        : reader(input, chunkSize), file(number) {}

    std::mutex mutex;
    LineChunkReader reader;
    std::string lead;  // the last read of the chunk taken last
    const std::uint32_t file;
    bool ended = false;  // no chunk is left, or a read failed
};

Vocabulary::Vocabulary(std::size_t chunkSize, const HyphenForms& forms)
    : chunkSize_(chunkSize), forms_(forms) {}

Vocabulary::~Vocabulary() = default;

void Vocabulary::Count(Chunk& chunk, Tallies& tallies) const {
    std::string scratch;
    const auto asSeen = [&](std::string_view content, LineEndHyphen& end) {
        return AsSeen(forms_, content, scratch, end);
    };
    LineEndHyphen before;
    asSeen(Content(chunk.lead.data(), chunk.lead.data() + chunk.lead.size()), before);
    std::string stem(before.form == LineEndHyphen::Form::Hyphen ? before.stem : "");
    const char* line = chunk.bytes.buffer.data();
    const char* const end = line + chunk.bytes.size;
    const char* const readable = chunk.bytes.buffer.data() + chunk.bytes.buffer.size();
    // A chunk of ASCII seen as it is has the tokens of its lines, as no token holds a line
    // end: they are counted all at once after the lines, save the fragments of split words
    // that the lines find, in the order of the text.
    const bool whole = forms_.OnlyAscii() && BlockTokens::IsAscii(chunk.bytes.View());
    std::vector<const char*>& fragments = tallies.fragments;
    fragments.clear();
    while (line < end) {
        const char* lf = static_cast<const char*>(std::memchr(line, '\n', end - line));
        const char* lineEnd = lf != nullptr ? lf : end;
        LineEndHyphen here;
        const std::string_view content = asSeen(Content(line, lineEnd), here);
        std::string_view right;  // the token after a split word
        if (!stem.empty()) {
            HyphenSite site;
            site.end.stem = stem;
            site.rightWord = LineWords::FirstWord(content);
            site.rightToken = LineWords::LeadingToken(site.rightWord);
            if (!site.rightToken.empty()) {
                right = site.rightToken;
                std::string splitHere = site.SplitHereKey();
                std::string anywhere = site.SplitAnywhereKey();
                tallies.words.Add(splitHere, chunk.file);
                tallies.words.Add(anywhere, chunk.file);
                // The file's counts are asked about the four, each listed once a file.
                const auto ask = [&](std::string form) {
                    if (tallies.forms.Add(form, chunk.file) == 1)
                        tallies.asked.push_back(std::move(form));
                };
                ask(site.KeptForm());
                ask(site.JoinedForm());
                ask(std::move(splitHere));
                ask(std::move(anywhere));
            }
        }
        const bool split = here.form == LineEndHyphen::Form::Hyphen;
        const char* const left = split ? here.stem.data() : nullptr;
        if (whole) {
            if (!right.empty())
                fragments.push_back(right.data());
            if (split)
                fragments.push_back(left);
        } else {
            BlockTokens::ForEach(content, content.data() + content.size(),
                                 [&](const char* token, std::size_t length) {
                                     if (token == right.data() || token == left)
                                         return;
                                     tallies.words.Add({token, length}, chunk.file);
                                     AddFirstHalf(tallies.words, token, length, token + length,
                                                  chunk.file);
                                 });
        }
        stem.assign(split ? here.stem : std::string_view());
        line = lineEnd + 1;
    }
    if (whole) {
        auto next = fragments.begin();
        BlockTokens::ForEachAscii(
            chunk.bytes.View(), readable, [&](const char* token, std::size_t length) {
                while (next != fragments.end() && *next < token)
                    ++next;
                if (next != fragments.end() && *next == token)
                    return;
                tallies.words.Add({token, length}, chunk.file, readable);
                AddFirstHalf(tallies.words, token, length, token + length, chunk.file);
            });
    }
}

bool Vocabulary::Take(FileRead& read, Chunk& chunk) {
    const std::lock_guard lock(read.mutex);
    if (read.ended)
        return false;
    read.ended = true;  // unless the read succeeds
    read.reader.Next(chunk.bytes);
    read.ended = read.reader.Ended();
    chunk.file = read.file;
    chunk.lead.swap(read.lead);
    read.lead = LineChunkReader::LastRead(chunk.bytes.View());
    return true;
}

void Vocabulary::CountShare(FileRead& read, Worker& worker) const {
    while (Take(read, worker.chunk))
        Count(worker.chunk, worker.tallies);
}

void Vocabulary::ReadFile(const std::string& hostPath) {
    TextReader input;
    if (!input.Open(hostPath))
        return;
    // The threads start with the first file, so that a run that reads no words starts none.
    if (!pool_) {
        pool_ = std::make_unique<WorkerPool>(WorkerPool::DefaultSize(kMostThreads));
        workers_.resize(pool_->Size() + 1);
    }
    const std::uint32_t file = ++fileNumber_;
    FileRead read(input, chunkSize_, file);
    Worker& here = workers_.back();
    // A file of one chunk is counted here: handing it over would cost more than the work.
    Take(read, here.chunk);
    std::vector<std::size_t> tickets;
    if (!read.ended)
        for (unsigned i = 0; i < pool_->Size(); ++i)
            tickets.push_back(pool_->Submit(
                [this, &read](unsigned worker) { CountShare(read, workers_[worker]); }));
    std::exception_ptr error;
    try {
        Count(here.chunk, here.tallies);
        CountShare(read, here);
    } catch (...) {
        error = std::current_exception();
    }
    // The threads must be done with the file before it goes.
    for (const std::size_t ticket : tickets) {
        try {
            pool_->Wait(ticket);
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    if (error)
        std::rethrow_exception(error);
    input.Close();
    std::string scratch;
    LineEndHyphen last;
    AsSeen(forms_, Content(read.lead.data(), read.lead.data() + read.lead.size()), scratch, last);
    filesEndingSplit_ += last.form == LineEndHyphen::Form::Hyphen;

    // The file's counts of the forms that any thread found at its line-end hyphens.
    WordCounts& mine = files_[hostPath];
    for (Worker& asking : workers_) {
        for (const std::string& form : asking.tallies.asked) {
            if (mine.Count(form) != 0)
                continue;
            std::uint32_t n = 0;
            for (const Worker& counted : workers_)
                n += counted.tallies.words.FileCount(form, file);
            if (n > 0)
                mine.Add(form, n);
        }
        asking.tallies.asked.clear();
        // The forms of earlier files only take room: past a few thousand, they go.
        if (asking.tallies.forms.Size() > kFormsKept)
            asking.tallies.forms = TokenTally();
    }
}

void Vocabulary::Finish() {
    for (const Worker& worker : workers_)
        worker.tallies.words.ForEach(
            [&](std::string_view word, std::uint32_t count) { folder_.Add(word, count); });
}

const WordCounts& Vocabulary::File(const std::string& hostPath) const {
    const auto found = files_.find(hostPath);
    return found == files_.end() ? none_ : found->second;
}
