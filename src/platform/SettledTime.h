#pragma once

#include <ctime>

// Whether a file time can no longer be given again to a later change. The kernel stamps changes
// with its coarse clock (it advances by ticks of a few milliseconds), so a change can only keep
// a file's time while that clock still shows it; once the coarse clock, read before the file
// was, has passed the time, every later change gets a later one. File systems that keep whole
// seconds (FAT even two) hold a time for up to two seconds.
bool TimeSettled(const timespec& time, const timespec& coarseNow);

// The coarse clock that file times come from.
timespec CoarseNow();
