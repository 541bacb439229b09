/*
 * Starts the program and picks its mode from the arguments. Signal cleanup, paths and translations
 * are set up first, for both modes. Arguments that call for the command line run it on the
 * standard streams, and its status becomes the exit code. Otherwise the window starts, or, in a
 * build without one, a message points to the command line and the exit code is 1.
 */
#include <unistd.h>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/DescriptorBuffer.h"
#include "platform/ProgramPaths.h"
#include "platform/TemporaryFiles.h"
#include "platform/Translation.h"
#ifdef MORVANE_WITH_WINDOW
#include "ui/CMorvaneApp.h"
#endif

namespace {

#ifdef MORVANE_WITH_WINDOW
constexpr cli::Window kWindow = cli::Window::Built;
#else
constexpr cli::Window kWindow = cli::Window::None;
#endif

}  // namespace

int main(int argc, char** argv) {
    temporary_files::InstallSignalCleanup();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ProgramPaths paths = ProgramPaths::FromEnvironment();
    // The terminal's messages, and the system's reasons in them, follow the user's locale.
    translation::SetUp(paths.LocaleFolder());
    if (cli::WantsCommandLine(args)) {
        const cli::Input input =
            isatty(STDIN_FILENO) != 0 ? cli::Input::Terminal : cli::Input::NoTerminal;
        // Its own buffer on standard output, so that a failed write is told with its reason.
        DescriptorBuffer buffer(STDOUT_FILENO);
        std::ostream out(&buffer);
        // Tied, `out` is flushed before each write to standard error, so results and messages
        // appear in the order they were written.
        std::cerr.tie(&out);
        const int status = cli::Main(args, paths, std::cin, out, std::cerr, input,
                                     {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}, kWindow);
        // std::cerr outlives `out`, a local of this block, and must not keep a pointer to it.
        std::cerr.tie(nullptr);
        return status;
    }
#ifdef MORVANE_WITH_WINDOW
    return CMorvaneApp::RunProcess(argc, argv, paths);
#else
    std::cerr << "morvane: " << translation::Tr("this build has no window.") << '\n'
              << translation::Tr(
                     "Use 'morvane --convert' to convert files without one ('morvane"
                     " --help' tells more).")
              << '\n';
    return 1;
#endif
}
