#include "conversion/DecidingConversion.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>

#include "conversion/FileConversion.h"
#include "conversion/HyphenLineConverter.h"
#include "conversion/LineChunkReader.h"
#include "conversion/LineConversion.h"
#include "conversion/LineFilter.h"
#include "conversion/LineWords.h"
#include "conversion/WorkerPool.h"
#include "platform/TextFile.h"

namespace {

constexpr unsigned kMostThreads = 8;
constexpr std::size_t kConvertedHere = static_cast<std::size_t>(-1);

bool AllBlank(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), LineWords::IsBlank);
}

// Reads `page` into `bytes` as far as it goes; the size read, or nothing on a read error, which
// ends the stream: the page's own conversion meets it again and tells of it.
std::optional<std::size_t> ReadStart(TextReader& page, std::string& bytes) {
    std::size_t size = 0;
    try {
        while (size < bytes.size()) {
            const std::size_t got = page.ReadBlock(bytes.data() + size, bytes.size() - size);
            if (got == 0)
                break;
            size += got;
        }
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return size;
}

// The raw first read of the first following file with text, when the word split at the end of
// this one may take it: a whole line that ends in no hyphen of `forms`. Empty otherwise.
// `passedOver` counts the pages before it without text (none, or blanks only), which pass the
// join on.
std::string JoinableFirstRead(FollowingInputs& following, const HyphenForms& forms,
                              std::size_t& passedOver) {
    std::string bytes(LineFilter::kReadSize, '\0');
    std::string more(LineFilter::kReadSize, '\0');
    std::size_t size = 0;
    for (passedOver = 0;; ++passedOver) {
        TextReader page;
        if (!following.Open(passedOver, page))
            return {};
        const std::optional<std::size_t> got = ReadStart(page, bytes);
        if (!got)
            return {};
        size = *got;
        bool blankPage = AllBlank({bytes.data(), size});
        for (std::size_t rest = size; blankPage && rest == bytes.size();) {
            const std::optional<std::size_t> next = ReadStart(page, more);
            if (!next)
                return {};
            rest = *next;
            blankPage = AllBlank({more.data(), rest});
        }
        if (!blankPage)
            break;
    }
    std::string read = LineChunkReader::FirstReads({bytes.data(), size}, 1);
    if (read.empty() || read.back() != '\n')
        return {};
    std::string line(read);
    std::size_t length = LineFilter::TrimTrailingBlanks(line.data(), line.size());
    std::optional<HyphenForms::LineEnd> end;
    length = forms.AsAsciiHyphen(line.data(), length, end);
    if (end || (length > 0 && line[length - 1] == '-'))
        return {};
    return read;
}

}  // namespace

// One chunk on its way: its bytes with what its converter needs around them, and its result.
struct DecidingConversion::Slot {
    ChunkBytes bytes;
    std::string lead;
    std::string after;
    bool joinsAfter = false;     // `after` is a following file's first read
    std::size_t passedOver = 0;  // with joinsAfter: the pages without text before that file
    HyphenLineConverter::Result result;
    std::size_t ticket = kConvertedHere;
};

DecidingConversion::DecidingConversion(const ConversionOptions& options,
                                       const HyphenDecider& decider, DecisionTable* table,
                                       std::size_t chunkSize, const HyphenForms& forms)
    : options_(options),
      decider_(decider),
      table_(table),
      // A chunk then holds at least two reads, which is all that the chunk before it looks into.
      chunkSize_(std::max(chunkSize, 4 * LineFilter::kReadSize)),
      forms_(forms),
      pool_(std::make_unique<WorkerPool>(WorkerPool::DefaultSize(kMostThreads))) {
    for (unsigned i = 0; i <= pool_->Size(); ++i)
        converters_.push_back(std::make_unique<HyphenLineConverter>(options_, decider_, forms));
}

DecidingConversion::~DecidingConversion() = default;

std::unique_ptr<DecidingConversion::Slot> DecidingConversion::SpareSlot() {
    if (spare_.empty())
        return std::make_unique<Slot>();
    std::unique_ptr<Slot> slot = std::move(spare_.back());
    spare_.pop_back();
    slot->ticket = kConvertedHere;
    slot->lead.clear();
    slot->after.clear();
    slot->joinsAfter = false;
    slot->passedOver = 0;
    return slot;
}

bool DecidingConversion::DropTakenRead(const Taken& taken, Slot& slot, TextWriter* output) {
    const std::string_view bytes = slot.bytes.View();
    if (!bytes.starts_with(taken.read))
        return false;  // changed since: converted whole
    std::memmove(slot.bytes.buffer.data(), bytes.data() + taken.read.size(),
                 bytes.size() - taken.read.size());
    slot.bytes.size -= taken.read.size();
    slot.lead = taken.read;
    if (output != nullptr) {
        const auto disk = std::make_unique_for_overwrite<char[]>(2 * taken.rest.size() + 1);
        output->WriteRaw(disk.get(), TextWriter::ToDiskLineEnds(taken.rest.data(),
                                                                taken.rest.size(), disk.get()));
    }
    return true;
}

void DecidingConversion::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                                     const WordCounts& fileWords, ChunkPump& pump,
                                     FollowingInputs* following) {
    const bool report = table_ != nullptr;
    std::deque<std::unique_ptr<Slot>> slots;  // read, then handed out, then written, in order
    std::uint64_t lineBase = 0;
    std::optional<Taken> taken;
    if (!taken_.empty()) {
        taken = std::move(taken_.front());
        taken_.pop_front();
    }
    // A page without text is converted on its own and passes the join on to the page after it.
    if (taken && taken->passedOver) {
        taken.reset();
        following = nullptr;
    }
    const auto writeOldest = [&] {
        Slot& slot = *slots.front();
        if (slot.ticket != kConvertedHere)
            pool_->Wait(slot.ticket);
        if (output != nullptr)
            output->WriteRaw(slot.result.output.get(), slot.result.outputSize);
        if (slot.result.tookAfter) {
            taken_.assign(slot.passedOver, Taken{{}, {}, true});
            taken_.push_back(Taken{slot.after, std::move(slot.result.afterRest), false});
        }
        if (report) {
            for (DecisionTable::Row& row : slot.result.rows) {
                row.line += lineBase;
                table_->Add(std::move(row));
            }
        }
        lineBase += slot.result.lineEnds;
        spare_.push_back(std::move(slots.front()));
        slots.pop_front();
        pump.PumpOneMessage();
    };
    const auto convert = [&](Slot& slot, unsigned worker) {
        converters_[worker]->Convert({slot.lead, slot.bytes.View(), slot.after, slot.joinsAfter},
                                     name, fileWords, report, slot.result);
    };

    LineChunkReader reader(input, chunkSize_);
    try {
        // A chunk is handed out once the next one is read, which its last lines look into.
        std::size_t handedOut = 0;
        for (bool more = true; more;) {
            Slot& slot = *slots.emplace_back(SpareSlot());
            more = reader.Next(slot.bytes);
            if (taken) {
                if (DropTakenRead(*taken, slot, output))
                    lineBase = 1;
                taken.reset();
            }
            if (slots.size() >= 2) {
                Slot& ready = *slots[slots.size() - 2];
                ready.after = LineChunkReader::FirstReads(slot.bytes.View(), 2);
                if (!more && following != nullptr) {
                    ready.after = JoinableFirstRead(*following, forms_, ready.passedOver);
                    ready.joinsAfter = !ready.after.empty();
                }
                if (!more && handedOut == 0) {
                    // A file of one chunk is converted here: handing it over costs more.
                    convert(ready, pool_->Size());
                } else {
                    ready.ticket = pool_->Submit(
                        [&, slotPtr = &ready](unsigned worker) { convert(*slotPtr, worker); });
                }
                ++handedOut;
            }
            if (more) {
                if (slots.size() >= 2)
                    slot.lead = LineChunkReader::LastRead(slots[slots.size() - 2]->bytes.View());
            } else {
                spare_.push_back(std::move(slots.back()));
                slots.pop_back();
            }
            while (slots.size() > pool_->Size() + 2)
                writeOldest();
        }
        while (!slots.empty())
            writeOldest();
    } catch (...) {
        // The threads must be done with the chunks before they go.
        for (const std::unique_ptr<Slot>& slot : slots) {
            try {
                if (slot->ticket != kConvertedHere)
                    pool_->Wait(slot->ticket);
            } catch (...) {
            }
        }
        throw;
    }
}
