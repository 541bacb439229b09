/*
 * Turns the arguments into one action, runs the command for it and gives back its exit status.
 * Help and version end with Flushed, so output that could not be written becomes a failure status;
 * the other commands return their own. A UsageError, whether from Parse or from a command that has
 * begun to look at its operands, ends here as a message and status 2.
 */
#include "cli/CommandLine.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLineArguments.h"
#include "cli/CommandStart.h"
#include "cli/Commands.h"
#include "platform/Translation.h"

namespace cli {

bool WantsCommandLine(const std::vector<std::string>& args) {
    return !args.empty();
}

int Main(const std::vector<std::string>& args, const ProgramPaths& paths, std::istream& in,
         std::ostream& out, std::ostream& err, Input input, Descriptors descriptors, Window window,
         const ProgressClock& clock) {
    try {
        const CommandLineArguments arguments = CommandLineArguments::Parse(args);
        switch (arguments.action) {
            case CommandLineArguments::Action::Help:
                PrintHelp(out, paths);
                return Flushed(out, err) ? kSuccess : kFailure;
            case CommandLineArguments::Action::Version:
                PrintVersion(out, window);
                return Flushed(out, err) ? kSuccess : kFailure;
            case CommandLineArguments::Action::Filter:
                return Filter(arguments, paths, err, descriptors);
            case CommandLineArguments::Action::LearnWords:
                return LearnWords(arguments, paths, out, err);
            case CommandLineArguments::Action::CountWords:
                return CountWords(arguments, paths, out, err, descriptors.in);
            case CommandLineArguments::Action::MergeCounts:
                return MergeCounts(arguments, out, err);
            case CommandLineArguments::Action::Convert:
                // Leaves the switch for the call below, which is still inside the try, so a
                // UsageError from Convert is caught too.
                break;
        }
        return Convert(arguments, paths, in, out, err, input, descriptors.err, clock);
    } catch (const UsageError& error) {
        // Operands that do not go together are found once they are looked at, before any run.
        err << "morvane: " << error.what() << '\n'
            << translation::Tr("Try 'morvane --help' for more information.") << '\n';
        return kUsageError;
    }
}

}  // namespace cli
