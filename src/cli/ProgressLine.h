#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <streambuf>
#include <string>
#include <thread>

// The progress line of a command-line run on standard error: the phase, the files done of all,
// the bytes read of all and the rate, rewritten in place and cleared at the end. It shows only
// once the run has taken a second, so a short run prints nothing of it. The run's own writes to
// standard output and error go through ClearingBuffers, which takes the line away first: a
// message never lands in the middle of it. The run draws it at each file; a thread of its own
// (Ticker::Own) draws it between two, through a long counting pass or a large file.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Counting, Converting };
    enum class Ticker { Own, None };
    struct Totals {
        int files = 0;
        std::uint64_t bytes = 0;
    };

    static constexpr std::chrono::seconds kQuietStart{1};
    static constexpr std::chrono::milliseconds kInterval{200};

    // `terminal` is standard error's buffer, `now` the clock and `bytesRead` what every reader
    // has read so far.
    ProgressLine(std::streambuf& terminal, Totals totals, std::function<Clock::time_point()> now,
                 std::function<std::uint64_t()> bytesRead, Ticker ticker);
    // Stops the ticker and clears the line.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void SetPhase(Phase phase);
    void FileDone();
    // Draws the line when a second has gone since the start and kInterval since the last draw.
    void Tick();
    // While held (a question waits for its answer) the line stays away.
    void Hold();
    void Release();

    // The line taken away, and the lock that keeps it away while the caller writes.
    std::unique_lock<std::mutex> Cleared();

    // "converting 3 of 10 files, 1.5 MiB of 4.0 MiB, 2.0 MiB/s".
    static std::string Text(Phase phase, int filesDone, Totals totals, std::uint64_t bytes,
                            Clock::duration spent);

private:
    // Adds what was read since the last look to the phase it was read in.
    void Account(Clock::time_point now);
    // Tick and Erase with the lock held.
    void Tick(std::unique_lock<std::mutex>& held);
    void Erase();

    std::streambuf& terminal_;
    const Totals totals_;
    std::function<Clock::time_point()> now_;
    std::function<std::uint64_t()> bytesRead_;
    const Clock::time_point start_;

    std::mutex mutex_;
    Phase phase_ = Phase::Converting;
    int filesDone_ = 0;
    // Per phase: the bytes read and the time spent in it.
    std::uint64_t bytes_[2] = {0, 0};
    Clock::duration spent_[2] = {};
    std::uint64_t lastRead_;
    Clock::time_point lastLook_;
    std::optional<Clock::time_point> lastDraw_;
    bool shown_ = false;
    bool held_ = false;

    bool stop_ = false;
    std::condition_variable wake_;
    std::thread ticker_;
};
