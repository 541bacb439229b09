#pragma once

#include <cstddef>
#include <string>

class TextReader;

// The inputs of the files that follow the one being converted, in the run's order, for the
// rest of a word split at its end.
class FollowingInputs {
public:
    // Opens the file `index` places after the current one (0: the next). False when there is
    // none or it cannot be opened: the stream for joining ends there.
    virtual bool Open(std::size_t index, TextReader& input) = 0;
    // Its host path; empty when there is none.
    virtual std::string HostPath(std::size_t index) const = 0;

protected:
    ~FollowingInputs() = default;
};
