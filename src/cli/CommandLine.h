#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct ProgramPaths;

namespace cli {

// Any argument at all selects the command line, which refuses what it does not know: the
// window takes no arguments.
bool WantsCommandLine(const std::vector<std::string>& args);

// Whether standard input is a terminal that a person answers.
enum class Input { Terminal, NoTerminal };

// Whether the program holds the window, which a build without Qt lacks.
enum class Window { Built, None };

// The descriptors behind `in` and `out`, for the bytes of `--convert -`. Main takes them over
// (and closes them) only once it begins to filter. `err` is looked at only to see whether
// standard error is a terminal, for the progress line; -1 is none.
struct Descriptors {
    int in = 0;
    int out = 1;
    int err = -1;
};

// The clock of the progress line; tests give one of their own. Empty: the steady clock.
using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

// `morvane --convert [--ini FILE] [--words FILE] [FOLDER [PATTERN] | FILE | -]`, --help and
// --version. `args` excludes the program name. Returns the exit status: 0 all converted, 1 none
// matched, a file skipped, the run stopped or failed, or standard output could not be written,
// 2 a usage error.
int Main(const std::vector<std::string>& args, const ProgramPaths& paths, std::istream& in,
         std::ostream& out, std::ostream& err, Input input, Descriptors descriptors = {},
         Window window = Window::None, const ProgressClock& clock = {});

}  // namespace cli
