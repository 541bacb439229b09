// The command-line face alone: what `morvane --convert ...` runs, built without the window
// code so that the command-line benchmarks can run on any build of the core.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "platform/ProgramPaths.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::Main(args, ProgramPaths::FromEnvironment(), std::cin, std::cout, std::cerr,
                     isatty(STDIN_FILENO) != 0 ? cli::Input::Terminal : cli::Input::NoTerminal);
}
