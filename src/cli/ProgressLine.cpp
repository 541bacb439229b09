/*
 * Draws, clears and times one terminal line that several threads may touch. The run reports phases
 * and finished files, an optional thread ticks in between, and both meet in the private Tick,
 * which decides whether to draw. One mutex guards the state and the writes of the line; other
 * writers take it through Cleared.
 */
#include "cli/ProgressLine.h"

#include "platform/Translation.h"

#include <cstdio>

namespace {

// Back to the first column, then the terminal's sequence that erases to the end of the line.
constexpr const char* kErase = "\r\033[K";

// "512 B", "1.5 KiB", "12.0 MiB", "1.2 GiB".
std::string Size(double bytes) {
    static const char* const kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024)
        return std::to_string(static_cast<unsigned long long>(bytes)) + " B";
    // Starts below the first unit because one division makes KiB: 1536 becomes 1.5 with unit 0,
    // "1.5 KiB". The bound of 3 keeps larger sizes at TiB.
    int unit = -1;
    while (bytes >= 1024 && unit < 3) {
        bytes /= 1024;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", bytes, kUnits[unit]);
    return text;
}

void Put(std::streambuf& terminal, const std::string& text) {
    terminal.sputn(text.data(), static_cast<std::streamsize>(text.size()));
    terminal.pubsync();
}

}  // namespace

ProgressLine::ProgressLine(std::streambuf& terminal, Totals totals,
                           std::function<Clock::time_point()> now,
                           std::function<std::uint64_t()> bytesRead, Ticker ticker)
    : terminal_(terminal),
      totals_(totals),
      now_(std::move(now)),
      bytesRead_(std::move(bytesRead)),
      start_(now_()),
      lastRead_(bytesRead_()),
      lastLook_(start_) {
    if (ticker == Ticker::Own) {
        ticker_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            // wait_for returns the predicate's value, so a timeout draws and a stop ends the loop.
            // The lock is released while waiting.
            while (!wake_.wait_for(lock, kInterval, [this] { return stop_; }))
                Tick(lock);
        });
    }
}

ProgressLine::~ProgressLine() {
    {
        // Set under the lock so that the ticker cannot miss it between its test and its wait. The
        // lock must be free again before the join, as the ticker needs it to leave.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (ticker_.joinable())
        ticker_.join();
    const std::lock_guard lock(mutex_);
    Erase();
}

void ProgressLine::SetPhase(Phase phase) {
    std::unique_lock lock(mutex_);
    // Accounts before the change, so that bytes read so far fall to the old phase.
    Account(now_());
    phase_ = phase;
    Tick(lock);
}

void ProgressLine::FileDone() {
    std::unique_lock lock(mutex_);
    ++filesDone_;
    Tick(lock);
}

void ProgressLine::Tick() {
    std::unique_lock lock(mutex_);
    Tick(lock);
}

void ProgressLine::Hold() {
    const std::lock_guard lock(mutex_);
    Erase();
    held_ = true;
}

void ProgressLine::Release() {
    const std::lock_guard lock(mutex_);
    held_ = false;
}

std::unique_lock<std::mutex> ProgressLine::Cleared() {
    std::unique_lock lock(mutex_);
    Erase();
    // The caller keeps the lock while it writes; calling a locking method meanwhile would
    // deadlock.
    return lock;
}

std::string ProgressLine::Text(Phase phase, int filesDone, Totals totals, std::uint64_t bytes,
                               Clock::duration spent) {
    const double seconds = std::chrono::duration<double>(spent).count();
    const double rate = seconds > 0 ? static_cast<double>(bytes) / seconds : 0;
    const std::string files = std::to_string(totals.files);
    // Capped, since the bytes read can exceed the total taken beforehand.
    const std::string done = Size(static_cast<double>(std::min(bytes, totals.bytes)));
    const std::string all = Size(static_cast<double>(totals.bytes));
    return phase == Phase::Counting
               ? translation::Format("counting words in %1 files, %2 of %3, %4/s",
                                     {files, done, all, Size(rate)})
               : translation::Format("converting %1 of %2 files, %3 of %4, %5/s",
                                     {std::to_string(filesDone), files, done, all, Size(rate)});
}

void ProgressLine::Account(Clock::time_point now) {
    const std::uint64_t read = bytesRead_();
    const auto phase = static_cast<std::size_t>(phase_);
    bytes_[phase] += read - lastRead_;
    spent_[phase] += now - lastLook_;
    lastRead_ = read;
    lastLook_ = now;
}

void ProgressLine::Tick(std::unique_lock<std::mutex>&) {
    const Clock::time_point now = now_();
    // A skipped draw loses nothing: the next Account covers the whole time since the last one.
    if (held_ || stop_ || now - start_ < kQuietStart || (lastDraw_ && now - *lastDraw_ < kInterval))
        return;
    Account(now);
    lastDraw_ = now;
    const auto phase = static_cast<std::size_t>(phase_);
    Put(terminal_,
        "\r" + Text(phase_, filesDone_, totals_, bytes_[phase], spent_[phase]) + "\033[K");
    shown_ = true;
}

void ProgressLine::Erase() {
    if (!shown_)
        return;
    Put(terminal_, kErase);
    shown_ = false;
}
