/*
 * Judges file times against the coarse clock, in whole nanoseconds.
 */
#include "platform/SettledTime.h"

#include <cstdint>

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

bool TimeSettled(const timespec& time, const timespec& coarseNow) {
    // A zero fraction may come from whole-second storage: 10.0 s settles at 12.0 s, but 10.5 s
    // once the clock passes it.
    if (time.tv_nsec == 0)
        return Nanoseconds(coarseNow) - Nanoseconds(time) >= 2'000'000'000;
    return Nanoseconds(time) < Nanoseconds(coarseNow);
}

timespec CoarseNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}
