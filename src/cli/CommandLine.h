#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct ProgramPaths;

namespace cli {

// Whether the arguments ask for the command-line face (--convert, --help, --version) rather
// than the window, which ignores its arguments.
bool WantsCommandLine(const std::vector<std::string>& args);

// `morvane --convert [--ini FILE] [--words FILE] [FOLDER [PATTERN]]`, --help and --version.
// `args` excludes the program name. `interactive` says whether `in` is a terminal that a person
// answers. Returns the exit status: 0 all converted, 1 none matched, a file skipped or the run
// stopped or failed, 2 a usage error.
int Main(const std::vector<std::string>& args, const ProgramPaths& paths, std::istream& in,
         std::ostream& out, std::ostream& err, bool interactive);

}  // namespace cli
