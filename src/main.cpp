#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "platform/ProgramPaths.h"
#include "platform/TemporaryFiles.h"
#ifdef MORVANE_WITH_WINDOW
#include "ui/CMorvaneApp.h"
#endif

int main(int argc, char** argv) {
    temporary_files::InstallSignalCleanup();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ProgramPaths paths = ProgramPaths::FromEnvironment();
    if (cli::WantsCommandLine(args)) {
        return cli::Main(args, paths, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
    }
#ifdef MORVANE_WITH_WINDOW
    return CMorvaneApp::RunProcess(argc, argv, paths);
#else
    std::cerr << "morvane: this build has no window.\n"
                 "Use 'morvane --convert' to convert files without one ('morvane --help' tells "
                 "more).\n";
    return 1;
#endif
}
