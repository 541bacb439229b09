/*
 * Prints the words learned from one folder or file, one a line. The operands become a plan that
 * must hold exactly one run; its folder and pattern are listed as paths, and LearnedWords draws
 * the entries from those files.
 */
#include "cli/Commands.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/CommandLineArguments.h"
#include "cli/CommandStart.h"
#include "cli/RunPlan.h"
#include "cli/TerminalText.h"
#include "decide/LearnedWords.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "platform/ProgramPaths.h"
#include "platform/Translation.h"
#include "run/RunInputs.h"
#include "settings/SettingsStore.h"

namespace cli {

using translation::Tr;

int LearnWords(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& out,
               std::ostream& err) {
    if (!CanUseSettings(arguments, paths, err))
        return kFailure;
    const SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    const DosNamespace dos(DriveMap::FromEntries(store.ReadSection("Drives")));
    const RunPlan plan = RunPlan::Make(arguments.operands, RunPlan::Recursion::Off, dos, err);
    // Stricter than counting: a single operand left out ends the command, with nothing learned
    // from the rest.
    if (plan.LeftOut() > 0)
        return kFailure;
    if (plan.Runs().size() != 1)
        throw UsageError(Tr("--learn-words takes one FOLDER, with its PATTERN, or one FILE"));
    const PlannedRun& run = plan.Runs().front();
    const std::string dosFolder = DosFolder(run.hostFolder, dos, err);
    if (dosFolder.empty())
        return kFailure;
    // Folder and pattern are joined without a separator, so the folder's name has to bring its
    // own.
    const std::optional<std::vector<std::string>> hostPaths =
        ListRunInputs(dos, dosFolder + run.pattern);
    // No value means that the listing failed and errno holds the reason; an empty list means that
    // it worked but nothing matched.
    if (!hostPaths) {
        err << "morvane: '" << TerminalText(run.hostFolder) << "': " << std::strerror(errno)
            << '\n';
        return kFailure;
    }
    if (hostPaths->empty()) {
        err << "morvane: " << Tr("no file matches") << '\n';
        return kFailure;
    }
    try {
        for (const LearnedWord& learned : LearnedWords(*hostPaths))
            out << learned.word << '\n';
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    }
    return Flushed(out, err) ? kSuccess : kFailure;
}

}  // namespace cli
