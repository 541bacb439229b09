#include "decide/Vocabulary.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <optional>

#include "conversion/BlockTokens.h"
#include "conversion/LineEndHyphen.h"
#include "conversion/LineFilter.h"
#include "conversion/LineWords.h"
#include "decide/HyphenSite.h"
#include "pipeline/Chunk.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kReadSize = LineFilter::kReadSize;

// A raw read (its line end included) less its trailing blanks. A NUL, which ends a line for the
// line filter, is only a byte that is no letter here: the counts are not worth a second look
// at every line.
std::string_view Content(const char* begin, const char* end) {
    while (end > begin && LineWords::IsBlank(end[-1]))
        --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

bool IsWord(std::size_t length) {
    return length <= Vocabulary::kMostWordBytes;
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
// "dpkg-" of "dpkg-query", and its last half under a hyphen and that half, "-room" of
// "drawing-room": keys that no token holds, as no token starts or ends in a hyphen.
void AddHalves(TokenTally& words, const char* token, std::size_t length, const char* readable,
               std::uint32_t file) {
    if (HasHyphen(token, length, readable)) {
        const auto* hyphen = static_cast<const char*>(std::memchr(token, '-', length));
        words.Add({token, static_cast<std::size_t>(hyphen - token) + 1}, file);
        const std::size_t last = std::string_view(token, length).rfind('-');
        words.Add({token + last, length - last}, file);
    }
}

class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

}  // namespace

// Counts the chunks of the file being read, each thread into tallies of its own.
class Vocabulary::Counter final : public ChunkConverter {
public:
    // What one thread counts: the words, and the forms and keys of each split word that ends a
    // read (which the file's counts are then asked about), each listed once a file.
    struct Tallies {
        TokenTally words;
        // The splits of the file being read, each once: its two lengths, then its folded halves.
        std::string splits;
        std::vector<const char*> fragments;  // where an ASCII chunk's split-word fragments start
        std::vector<const char*> cuts;       // where its reads end inside a line
    };

    explicit Counter(const HyphenForms& forms) : forms_(forms) {}

    void StartFile(std::uint32_t file) {
        file_ = file;
        endsInASplitWord_ = false;
    }
    // Whether the file's last read ends in a split word.
    bool EndsInASplitWord() const { return endsInASplitWord_; }
    std::vector<Tallies>& AllTallies() { return tallies_; }

    void Prepare(const Room& room) override {
        if (tallies_.size() < room.threads)
            tallies_.resize(room.threads);
    }
    void Convert(const Chunk& chunk, unsigned thread, std::size_t /*slot*/) override {
        if (Count(chunk, tallies_[thread]) && chunk.last)
            endsInASplitWord_ = true;
    }
    void Take(const Chunk&, std::size_t, TextWriter*) override {}

private:
    // Counts the chunk; returns whether its last read ends in a split word.
    bool Count(const Chunk& chunk, Tallies& tallies) const;

    const HyphenForms forms_;
    std::uint32_t file_ = 0;
    std::vector<Tallies> tallies_;  // one a thread
    // Set by the thread that counts the last chunk, read once the file is done.
    std::atomic<bool> endsInASplitWord_ = false;
};

bool Vocabulary::Counter::Count(const Chunk& chunk, Tallies& tallies) const {
    // A read as the conversion sees it with the run's hyphen forms, in `scratch`; with ascii
    // alone, the read itself.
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
    const char* read = chunk.bytes.data();
    const char* const end = read + chunk.bytes.size();
    const char* const readable = chunk.after.data() + chunk.after.size();
    // A chunk of ASCII seen as it is has the tokens of its reads, as no token holds a line end
    // and none goes on past a read that ends inside a line: they are counted all at once after
    // the reads, save the fragments of split words that the reads find, in the order of the
    // text.
    const bool whole = forms_.OnlyAscii() && BlockTokens::IsAscii(chunk.bytes);
    std::vector<const char*>& fragments = tallies.fragments;
    std::vector<const char*>& cuts = tallies.cuts;
    fragments.clear();
    cuts.clear();
    while (read < end) {
        const char* const readEnd = TextReader::ReadEnd(read, end, kReadSize);
        if (whole && readEnd[-1] != '\n' && readEnd != end)
            cuts.push_back(readEnd);
        LineEndHyphen here;
        const std::string_view content = asSeen(Content(read, readEnd), here);
        std::string_view right;  // the token after a split word
        if (!stem.empty()) {
            HyphenSite site;
            site.end.stem = stem;
            site.rightWord = LineWords::FirstWord(content);
            site.rightToken = LineWords::LeadingToken(site.rightWord);
            right = site.rightToken;
            if (!right.empty() && IsWord(stem.size()) && IsWord(right.size())) {
                const std::string splitHere = site.SplitHereKey();
                // The file's counts are asked about its forms and keys: each split is listed
                // once a file, when its key is first counted in it.
                if (tallies.words.Add(splitHere, file_) == 1) {
                    tallies.splits += static_cast<char>(stem.size());
                    tallies.splits += static_cast<char>(right.size());
                    tallies.splits.append(splitHere, 1, stem.size());
                    tallies.splits.append(splitHere, 2 + stem.size());
                }
                tallies.words.Add(site.SplitAnywhereKey(), file_);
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
                                     if (token == right.data() || token == left || !IsWord(length))
                                         return;
                                     tallies.words.Add({token, length}, file_);
                                     AddHalves(tallies.words, token, length, token + length, file_);
                                 });
        }
        stem.assign(split ? here.stem : std::string_view());
        read = readEnd;
    }
    if (whole) {
        auto next = fragments.begin();
        const auto count = [&](const char* token, std::size_t length) {
            while (next != fragments.end() && *next < token)
                ++next;
            if ((next != fragments.end() && *next == token) || !IsWord(length))
                return;
            tallies.words.Add({token, length}, file_, readable);
            AddHalves(tallies.words, token, length, readable, file_);
        };
        // The reads cut inside a line, a piece at a time.
        const char* piece = chunk.bytes.data();
        for (const char* cut : cuts) {
            BlockTokens::ForEachAscii({piece, static_cast<std::size_t>(cut - piece)}, readable,
                                      count);
            piece = cut;
        }
        BlockTokens::ForEachAscii({piece, static_cast<std::size_t>(end - piece)}, readable, count);
    }
    return !stem.empty();
}

Vocabulary::Vocabulary(const HyphenForms& forms) : counter_(std::make_unique<Counter>(forms)) {}

Vocabulary::~Vocabulary() = default;

void Vocabulary::ReadFile(Pipeline& pipeline, const std::string& hostPath) {
    TextReader input;
    if (!input.Open(hostPath))
        return;
    Read(pipeline, input, hostPath);
    input.Close();
}

void Vocabulary::Read(Pipeline& pipeline, TextReader& input, const std::string& key) {
    const std::uint32_t file = ++fileNumber_;
    counter_->StartFile(file);
    NoPump pump;
    pipeline.Run(input, nullptr, *counter_, pump);
    filesEndingSplit_ += counter_->EndsInASplitWord();

    // The file's counts of the forms and keys of the splits that any thread found.
    std::vector<Counter::Tallies>& all = counter_->AllTallies();
    WordCounts& mine = files_[key];
    const auto ask = [&](const std::string& form) {
        if (mine.Count(form) != 0)
            return;
        std::uint32_t n = 0;
        for (const Counter::Tallies& counted : all)
            n += counted.words.FileCount(form, file);
        if (n > 0)
            mine.Add(form, n);
    };
    for (Counter::Tallies& asking : all) {
        const std::string& splits = asking.splits;
        for (std::size_t at = 0; at < splits.size();) {
            const auto left = static_cast<std::size_t>(static_cast<unsigned char>(splits[at]));
            const auto right = static_cast<std::size_t>(static_cast<unsigned char>(splits[at + 1]));
            const std::string_view stem(splits.data() + at + 2, left);
            const std::string_view token(stem.data() + left, right);
            at += 2 + left + right;
            std::string form;
            for (const std::string_view between : {"-", ""}) {
                form.assign(stem).append(between).append(token);
                ask(form);
                ask(std::string(between.empty() ? "--" : "-").append(form));
            }
        }
        asking.splits.clear();
        asking.splits.shrink_to_fit();
    }
}

void Vocabulary::Finish() {
    // The folder has at least the words of the largest tally: room for them is made once.
    // Each thread's tally goes once it is in the folder's counts.
    std::size_t words = 0;
    for (const Counter::Tallies& tallies : counter_->AllTallies())
        words = std::max(words, tallies.words.Size());
    folder_.Reserve(words);
    for (Counter::Tallies& tallies : counter_->AllTallies()) {
        tallies.words.ForEach(
            [&](std::string_view word, std::uint32_t count) { folder_.Add(word, count); });
        tallies.words = TokenTally();
    }
}

const WordCounts& Vocabulary::File(const std::string& hostPath) const {
    const auto found = files_.find(hostPath);
    return found == files_.end() ? none_ : found->second;
}
