/*
 * Runs Pipeline over files in a temporary folder with a converter that records its chunks, and
 * checks them against the text itself. Run calls Prepare first, then Convert for a chunk, perhaps
 * on a worker thread, and Take for the chunks in order; the slot number ties a Take to its
 * Convert. The tests vary the chunk size, the workers, the writing thread and the way of reading.
 * Some make the converter or a read fail and check which chunks were still taken.
 */
#include "pipeline/Pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "conversion/LineFilter.h"
#include "pipeline/Chunk.h"
#include "pipeline/ChunkConverter.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/ChunkReader.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"
#include "support/FailingReads.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_literals;
using Writing = Pipeline::Writing;

class CountingPump final : public ChunkPump {
public:
    void PumpOneMessage() override { ++calls; }
    int calls = 0;
};

// Keeps each chunk as it was handed to Convert, and writes its bytes as they are when it is
// taken; can be told to throw at one chunk, converting or taking it.
class RecordingConverter final : public ChunkConverter {
public:
    // The strings are copies, so they can be compared after Run has returned, whatever became of
    // the memory the chunk pointed at.
    struct Seen {
        std::string lead, bytes, after;
        std::size_t number = 0;
        bool last = false;
        unsigned thread = 0;
        std::uint64_t firstLine = 0;
    };

    explicit RecordingConverter(bool readsAfter = false) : readsAfter_(readsAfter) {}

    bool ReadsAfter() const override { return readsAfter_; }
    bool CountsLines() const override { return countsLines; }
    bool ConvertsHere(const Chunk& chunk) const override { return hereAtLast && chunk.last; }
    void Prepare(const Room& room) override {
        room_ = room;
        // One entry for each slot, made before a conversion starts: Convert then writes to its own
        // entry without growing the vector, so workers need no lock.
        slots_.resize(room.slots);
    }
    void Convert(const Chunk& chunk, unsigned thread, std::size_t slot) override {
        // Thrown before the slot is filled, on whichever thread converts; Run has to carry it to
        // its caller.
        if (chunk.number == throwConverting)
            throw std::runtime_error("converting");
        EXPECT_LT(thread, room_.threads);
        EXPECT_LE(chunk.bytes.size(), room_.chunkBytes);
        slots_[slot] = {std::string(chunk.lead),
                        std::string(chunk.bytes),
                        std::string(chunk.after),
                        chunk.number,
                        chunk.last,
                        thread,
                        chunk.firstLine};
    }
    void Take(const Chunk& chunk, std::size_t slot, TextWriter* output) override {
        // Thrown before taken grows, so taken holds just the chunks before the failing one.
        if (chunk.number == throwTaking)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        // Fails if the slot was given to another chunk before this one was taken.
        EXPECT_EQ(slots_[slot].number, chunk.number);
        taken.push_back(slots_[slot]);
        if (output != nullptr)
            output->WriteRaw(chunk.bytes.data(), chunk.bytes.size());
    }

    std::vector<Seen> taken;
    // The largest std::size_t, a number no chunk reaches, so nothing is thrown unless a test sets
    // it.
    std::size_t throwConverting = static_cast<std::size_t>(-1);
    std::size_t throwTaking = static_cast<std::size_t>(-1);
    bool hereAtLast = false;
    bool countsLines = false;
    unsigned Threads() const { return room_.threads; }

private:
    const bool readsAfter_;
    Room room_;
    std::vector<Seen> slots_;
};

// Where the reads of the whole text (to its first Ctrl-Z) begin, as TextReader cuts them.
std::set<std::size_t> ReadStarts(const std::string& bytes) {
    const std::string text = bytes.substr(0, bytes.find('\x1a'));
    std::set<std::size_t> starts;
    for (const char* at = text.data(); at < text.data() + text.size();) {
        starts.insert(static_cast<std::size_t>(at - text.data()));
        // The end of one read is the start of the next. The loop ends only because ReadEnd moves
        // forward each time, and the end of the text itself is not put in the set.
        at = TextReader::ReadEnd(at, text.data() + text.size(), LineFilter::kReadSize);
    }
    return starts;
}

std::string Texts(int seed) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        // Since 7 and 11 share no factor, any 11 pieces in a row hold each kind once: three
        // unusual ones and eight plain lines. The seed shifts where they fall: with seed 0 the
        // text opens with kind 0, with seed 5 it opens with a plain line and kind 1 follows. The
        // runs of kind 0 take each length from 5117 to 5121 in turn.
        const int kind = (i * 7 + seed) % 11;
        if (kind == 0)
            text += std::string(static_cast<std::size_t>(5117 + i % 5), 'a') + "\r\n";
        else if (kind == 1)
            text += "a lone cr\rhere\n";
        else if (kind == 2)
            text += std::string(5119, 'b') + "\r";  // a CR LF cut by the read size
        else
            text += "some words on a line-\r\n";
    }
    return text + std::string(12'000, 'z');  // a last line longer than two reads
}

// Pages of a book as OCR writes it: a page that ends in a blank line, a form feed before the
// next page's first line.
std::string Pages() {
    std::string text;
    // Both pieces put a blank line right before the form feed; the shorter one does it with its
    // opening CR LF, as the text before it is empty or ends in a line end.
    for (int i = 0; i < 400; ++i)
        text += i % 3 == 0 ? "\r\n\fa page\r\n" : "the last line of a page-\r\n\r\n\fgoes on\r\n";
    return text;
}

bool EndsWithBlankLine(const std::string& bytes) {
    // Starting at the last byte but one passes over the closing line end and finds the one before
    // it. For the six bytes a, CR, LF, space, CR, LF that is at 2, so from is 3; the first byte
    // from there that isn't blank is at 5, the closing line end itself, and the answer is true.
    const std::size_t lineEnd = bytes.rfind('\n', bytes.size() - 2);
    const std::size_t from = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    return bytes.size() >= 1 && bytes.back() == '\n' &&
           bytes.find_first_not_of(" \t\r", from) == bytes.size() - 1;
}

struct Shape {
    const char* name;
    Pipeline::Shape shape;
};

using Reading = Pipeline::Reading;

// The sizes go from one byte, where a chunk is still at least one whole read, up to kChunkSize.
// Each size but the first is run with both ways of reading.
const Shape kShapes[] = {
    {"one chunk size byte, alone", {1, 0, Writing::Here, Reading::AtPlaces}},
    {"small chunks read in turn", {64, 3, Writing::Here, Reading::InTurn}},
    {"small chunks read at places", {64, 3, Writing::Here, Reading::AtPlaces}},
    {"read-sized chunks, writing thread", {5119, 2, Writing::OwnThread, Reading::InTurn}},
    {"read-sized chunks at places", {5119, 2, Writing::OwnThread, Reading::AtPlaces}},
    {"run's chunks in turn", {Pipeline::kChunkSize, 8, Writing::OwnThread, Reading::InTurn}},
    {"run's chunks at places", {Pipeline::kChunkSize, 8, Writing::OwnThread, Reading::AtPlaces}},
};

// The chunks, taken in order, are the file's bytes cut between its reads, each with the read
// before it as its lead and what follows it after it; no chunk is longer than the bound.
TEST(Pipeline, ChunksAreTheFileCutBetweenReads) {
    TempDir dir;
    for (const bool readsAfter : {false, true}) {
        for (const Shape& s : kShapes) {
            for (const std::string& bytes :
                 {Texts(0), Texts(5), Pages(), "no line end"s, "one\r\ntwo\x1athree\r\n"s}) {
                SCOPED_TRACE(testing::Message() << s.name << ", reads after " << readsAfter << ", "
                                                << bytes.size() << " bytes");
                Pipeline pipeline(s.shape);
                RecordingConverter converter(readsAfter);
                TextReader input;
                ASSERT_TRUE(input.Open(dir.Write("in", bytes)));
                CountingPump pump;
                pipeline.Run(input, nullptr, converter, pump);

                // Bytes from the first Ctrl-Z on are not part of the text: of the last sample only
                // the line "one" and the word "two" may arrive.
                const std::string text = bytes.substr(0, bytes.find('\x1a'));
                const std::set<std::size_t> starts = ReadStarts(bytes);
                std::string joined;
                for (std::size_t i = 0; i < converter.taken.size(); ++i) {
                    const RecordingConverter::Seen& chunk = converter.taken[i];
                    EXPECT_EQ(chunk.number, i);
                    EXPECT_EQ(chunk.last, i + 1 == converter.taken.size());
                    // joined still ends where this chunk begins, so its size is the chunk's offset
                    // in the text.
                    EXPECT_TRUE(starts.count(joined.size())) << "chunk " << i;
                    const std::size_t leadStart = joined.size() - chunk.lead.size();
                    EXPECT_TRUE(i == 0 ? chunk.lead.empty() : starts.count(leadStart) > 0);
                    EXPECT_EQ(chunk.lead, text.substr(leadStart, chunk.lead.size()));
                    joined += chunk.bytes;
                    EXPECT_EQ(chunk.after, text.substr(joined.size(), chunk.after.size()));
                    if (!chunk.last) {
                        // A converter that reads after must be given at least two reads' worth, or
                        // all that is left when that is less; the others at least one byte. With
                        // 100 bytes left and readsAfter set, all 100 are wanted. joined already
                        // includes this chunk here.
                        const std::size_t want = readsAfter ? 2 * LineFilter::kReadSize : 1;
                        EXPECT_GE(chunk.after.size(), std::min(want, text.size() - joined.size()));
                    }
                    EXPECT_LE(chunk.bytes.size(), ChunkReader::ChunkBytes(s.shape.chunkSize));
                }
                EXPECT_EQ(joined, text);
                EXPECT_EQ(pump.calls, static_cast<int>(converter.taken.size()));
                // A page's last blank line and the form feed's line after it: never apart.
                for (std::size_t i = 0; i + 1 < converter.taken.size(); ++i)
                    EXPECT_FALSE(EndsWithBlankLine(converter.taken[i].bytes) &&
                                 converter.taken[i + 1].bytes.front() == '\f')
                        << "chunk " << i;
            }
        }
    }
}

// A converter that counts lines learns the line of each chunk's first read; the others are
// told nothing.
TEST(Pipeline, AConverterThatCountsLinesLearnsWhereEachChunkStarts) {
    TempDir dir;
    const std::string text = Texts(3);
    for (const Shape& s : kShapes) {
        for (const bool counts : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.name << ", counts lines " << counts);
            Pipeline pipeline(s.shape);
            RecordingConverter converter(true);
            converter.countsLines = counts;
            TextReader input;
            ASSERT_TRUE(input.Open(dir.Write("in", text)));
            CountingPump pump;
            pipeline.Run(input, nullptr, converter, pump);
            ASSERT_GT(converter.taken.size(), 1u);
            std::uint64_t lineEnds = 0;
            for (const RecordingConverter::Seen& chunk : converter.taken) {
                EXPECT_EQ(chunk.firstLine, counts ? lineEnds + 1 : 0) << "chunk " << chunk.number;
                lineEnds += static_cast<std::uint64_t>(
                    std::count(chunk.bytes.begin(), chunk.bytes.end(), '\n'));
            }
        }
    }
}

// A line of a megabyte without a line end is cut into chunks of about the chunk size (the last
// takes what was read after it), not read whole.
TEST(Pipeline, ALongLineIsCutIntoChunksOfTheChunkSize) {
    TempDir dir;
    const std::string line(1 << 20, 'x');
    // A megabyte in chunks of 64 KiB makes 16, the least number of chunks expected below.
    Pipeline pipeline({64 * 1024, 2, Writing::OwnThread});
    RecordingConverter converter(true);
    TextReader input;
    TextWriter output;
    ASSERT_TRUE(input.Open(dir.Write("in", line)));
    ASSERT_TRUE(output.Open(dir / "out"));
    CountingPump pump;
    pipeline.Run(input, &output, converter, pump);
    output.Close();
    EXPECT_EQ(ReadBytes(dir / "out"), line);
    EXPECT_GE(converter.taken.size(), 16u);
    for (const RecordingConverter::Seen& chunk : converter.taken)
        EXPECT_LE(chunk.bytes.size(), ChunkReader::ChunkBytes(64 * 1024));
}

// What a conversion or a take throws reaches the caller, after the chunks before it were taken
// and before any after it; the same pipeline then converts the next file whole.
TEST(Pipeline, AnErrorStopsTheFileAndLeavesThePipelineReady) {
    struct Case {
        const char* name;
        bool converting;
        Writing writing;
        Reading reading;
    };
    TempDir dir;
    const std::string bytes = Texts(1);
    const std::string path = dir.Write("in", bytes);
    for (const Case& c :
         {Case{"converting, in turn", true, Writing::Here, Reading::InTurn},
          Case{"converting, writing thread", true, Writing::OwnThread, Reading::InTurn},
          Case{"converting, at places", true, Writing::Here, Reading::AtPlaces},
          Case{"taking, in turn", false, Writing::Here, Reading::InTurn},
          Case{"taking, writing thread", false, Writing::OwnThread, Reading::InTurn},
          Case{"taking, at places", false, Writing::Here, Reading::AtPlaces}}) {
        SCOPED_TRACE(c.name);
        // Declared outside the block below, because the second run has to use the same pipeline
        // after the failed run's converter and files are gone.
        Pipeline pipeline({4096, 3, c.writing, c.reading});
        CountingPump pump;
        {
            RecordingConverter converter;
            (c.converting ? converter.throwConverting : converter.throwTaking) = 5;
            TextReader input;
            TextWriter output;
            ASSERT_TRUE(input.Open(path));
            ASSERT_TRUE(output.Open(dir / "out"));
            if (c.converting)
                EXPECT_THROW(pipeline.Run(input, &output, converter, pump), std::runtime_error);
            else
                EXPECT_THROW(pipeline.Run(input, &output, converter, pump), std::system_error);
            // Chunk 5 throws, so chunks 0 to 4 are taken. Later chunks may already have been
            // converted by then, but must not be taken.
            ASSERT_EQ(converter.taken.size(), 5u);
            EXPECT_EQ(converter.taken.back().number, 4u);
        }
        RecordingConverter converter;
        TextReader input;
        TextWriter output;
        ASSERT_TRUE(input.Open(path));
        ASSERT_TRUE(output.Open(dir / "out"));
        pipeline.Run(input, &output, converter, pump);
        output.Close();
        EXPECT_EQ(ReadBytes(dir / "out"), bytes);
    }
}

// A read error: the chunks read before it are taken, then it reaches the caller.
TEST(Pipeline, AReadErrorTakesWhatWasReadFirst) {
    TempDir dir;
    const std::string path = dir.Write("in", Texts(2));
    for (const Reading reading : {Reading::InTurn, Reading::AtPlaces}) {
        SCOPED_TRACE(reading == Reading::InTurn ? "in turn" : "at places");
        Pipeline pipeline({4096, 3, Writing::OwnThread, reading});
        RecordingConverter converter;
        CountingPump pump;
        TextReader input;
        ASSERT_TRUE(input.Open(path));
        TextWriter output;
        ASSERT_TRUE(output.Open(dir / "out"));
        {
            // Kept to this block, so it is gone when ReadBytes reads the output back.
            FailingReads failing(10);
            // Caught by hand because the error's code is checked too; getting past Run without an
            // error is a failure.
            try {
                pipeline.Run(input, &output, converter, pump);
                ADD_FAILURE() << "no error";
            } catch (const std::system_error& error) {
                EXPECT_EQ(error.code(), std::errc::io_error);
            }
        }
        output.Close();
        ASSERT_FALSE(converter.taken.empty());
        std::string taken;
        for (const RecordingConverter::Seen& chunk : converter.taken)
            taken += chunk.bytes;
        EXPECT_EQ(ReadBytes(dir / "out"), taken);
        // Only a beginning of the text is asked for, as the number of chunks read before the error
        // may differ with the way of reading.
        EXPECT_EQ(Texts(2).substr(0, taken.size()), taken);
    }
}

// A chunk that must be converted on the running thread is, whatever the workers.
TEST(Pipeline, ChunksThatOpenFilesAreConvertedOnTheRunningThread) {
    TempDir dir;
    for (const Reading reading : {Reading::InTurn, Reading::AtPlaces}) {
        Pipeline pipeline({64, 4, Writing::OwnThread, reading});
        RecordingConverter converter(true);
        converter.hereAtLast = true;
        TextReader input;
        ASSERT_TRUE(input.Open(dir.Write("in", Texts(3))));
        CountingPump pump;
        pipeline.Run(input, nullptr, converter, pump);
        ASSERT_GT(converter.taken.size(), 1u);
        EXPECT_TRUE(converter.taken.back().last);
        // The running thread has the highest number: with 5 threads, numbered from 0, it is 4.
        EXPECT_EQ(converter.taken.back().thread, converter.Threads() - 1);
    }
}

TEST(Pipeline, AnEmptyFileHasNoChunk) {
    TempDir dir;
    Pipeline pipeline({64, 2, Writing::OwnThread});
    RecordingConverter converter;
    TextReader input;
    ASSERT_TRUE(input.Open(dir.Write("in", "")));
    CountingPump pump;
    pipeline.Run(input, nullptr, converter, pump);
    // A converter therefore can't count on seeing a chunk marked last: an empty file has none.
    EXPECT_TRUE(converter.taken.empty());
    EXPECT_EQ(pump.calls, 0);
}

}  // namespace
