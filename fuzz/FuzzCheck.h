#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the fuzzing run, which keeps the input, when an invariant does not hold.
inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
