/*
 * Checks when the progress line draws, what it says and when it takes itself away. Each drawing
 * test moves the fake clock and the byte count by hand, calls FileDone or Tick, and compares
 * everything the terminal string has gathered so far. Inner scopes end the line's life early, so
 * that what its destructor writes is compared too. The last test leaves the drawing out and checks
 * the wording alone.
 */
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/ClearingBuffer.h"

// The progress line on a fake clock and a fake count of bytes read; its terminal is a string.
namespace {

using namespace std::chrono_literals;
using Clock = ProgressLine::Clock;
using Phase = ProgressLine::Phase;

// Return to the first column, then erase to the end of the row. A drawn line ends with the same
// erase, so a shorter text leaves no tail of a longer one.
constexpr const char* kErase = "\r\033[K";

class Progress : public testing::Test {
protected:
    // The lambdas hold `this` and not copies, so a change to now_ or read_ shows at the line's
    // next look.
    ProgressLine Make(ProgressLine::Totals totals = {3, 3 * 1024 * 1024}) {
        return ProgressLine(
            terminal_, totals, [this] { return now_; }, [this] { return read_; },
            ProgressLine::Ticker::None);
    }

    std::stringbuf terminal_;
    Clock::time_point now_{};
    std::uint64_t read_ = 0;
};

// 999 ms is one short of the limit. The line also dies without writing an erase, as it never drew.
TEST_F(Progress, ARunOfLessThanASecondShowsNothing) {
    {
        ProgressLine line = Make();
        now_ += 999ms;
        read_ = 1024;
        line.FileDone();
        line.Tick();
    }
    EXPECT_EQ(terminal_.str(), "");
}

TEST_F(Progress, AfterASecondTheLineIsRewrittenInPlaceAndClearedAtTheEnd) {
    {
        ProgressLine line = Make();
        now_ += 1s;
        read_ = 1024 * 1024;
        line.FileDone();
        EXPECT_EQ(terminal_.str(),
                  "\rconverting 1 of 3 files, 1.0 MiB of 3.0 MiB, 1.0 MiB/s\033[K");
        // The rate is the mean since the start: 3 MiB in 2 s gives 1.5 MiB/s, not the 2 MiB of the
        // last second.
        now_ += 1s;
        read_ = 3 * 1024 * 1024;
        line.FileDone();
    }
    EXPECT_EQ(terminal_.str(),
              "\rconverting 1 of 3 files, 1.0 MiB of 3.0 MiB, 1.0 MiB/s\033[K"
              "\rconverting 2 of 3 files, 3.0 MiB of 3.0 MiB, 1.5 MiB/s\033[K" +
                  std::string(kErase));
}

TEST_F(Progress, DrawsAtMostOnceAnInterval) {
    ProgressLine line = Make();
    now_ += 1s;
    line.Tick();
    const std::string once = terminal_.str();
    now_ += ProgressLine::kInterval - 1ms;
    line.FileDone();
    EXPECT_EQ(terminal_.str(), once);
    now_ += 1ms;
    line.Tick();
    EXPECT_NE(terminal_.str(), once);
}

// The bytes of each phase count against the whole: counting reads the files once, converting
// once more.
TEST_F(Progress, EachPhaseCountsItsOwnBytes) {
    ProgressLine line = Make();
    line.SetPhase(Phase::Counting);
    now_ += 2s;
    read_ = 2 * 1024 * 1024;
    line.Tick();
    EXPECT_EQ(terminal_.str(), "\rcounting words in 3 files, 2.0 MiB of 3.0 MiB, 1.0 MiB/s\033[K");
    terminal_.str("");
    // Raised before the phase changes, so this last MiB belongs to counting. Converting then
    // starts from zero in bytes and time: 512 KiB in 1 s.
    read_ = 3 * 1024 * 1024;
    line.SetPhase(Phase::Converting);
    now_ += 1s;
    read_ += 512 * 1024;
    line.FileDone();
    EXPECT_EQ(terminal_.str(),
              "\rconverting 1 of 3 files, 512.0 KiB of 3.0 MiB, 512.0 KiB/s\033[K");
}

// What the run writes takes the line away first; the next tick draws it again.
TEST_F(Progress, WritesGoPastTheLine) {
    ProgressLine line = Make();
    ClearingBuffer buffer(terminal_, line);
    std::ostream through(&buffer);
    through << "before\n";
    now_ += 1s;
    line.Tick();
    // The line is on show now, so an erase must precede the message; "before" got none.
    through << "morvane: a message\n" << std::flush;
    const std::string text = terminal_.str();
    EXPECT_TRUE(text.starts_with("before\n\rconverting 0 of 3 files")) << text;
    EXPECT_TRUE(text.ends_with(std::string("\033[K") + kErase + "morvane: a message\n")) << text;
}

TEST_F(Progress, AHeldLineStaysAway) {
    ProgressLine line = Make();
    now_ += 1s;
    line.Tick();
    line.Hold();
    const std::string held = terminal_.str();
    EXPECT_TRUE(held.ends_with(kErase)) << held;
    now_ += 1s;
    line.Tick();
    EXPECT_EQ(terminal_.str(), held);
    // The clock stands still from here, so the redraw needs no further wait.
    line.Release();
    line.Tick();
    EXPECT_NE(terminal_.str(), held);
}

// No time spent gives a rate of 0 B/s. Bytes beyond the total are capped in the amount but not in
// the rate: 4096 of 1024 in 1 s reads 1.0 KiB of 1.0 KiB at 4.0 KiB/s.
TEST(ProgressText, SizesAndRates) {
    const struct {
        const char* name;
        ProgressLine::Totals totals;
        std::uint64_t bytes;
        Clock::duration spent;
        const char* text;
    } cases[] = {
        {"Bytes", {1, 900}, 300, 1s, "converting 0 of 1 files, 300 B of 900 B, 300 B/s"},
        {"GiB",
         {50000, 1288490189},
         644245094,
         4s,
         "converting 0 of 50000 files, 614.4 MiB of 1.2 GiB, 153.6 MiB/s"},
        {"NoTimeYet", {2, 2048}, 0, 0s, "converting 0 of 2 files, 0 B of 2.0 KiB, 0 B/s"},
        {"MoreThanListed",
         {1, 1024},
         4096,
         1s,
         "converting 0 of 1 files, 1.0 KiB of 1.0 KiB, 4.0 KiB/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgressLine::Text(Phase::Converting, 0, c.totals, c.bytes, c.spent), c.text);
    }
}

}  // namespace
