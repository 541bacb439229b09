/*
 * Produces counts files, either by counting the words of texts or by adding existing counts files.
 * CountWords feeds its inputs one after another into a single Vocabulary, finishes it and turns
 * the folder's words into a CountsFile; MergeCounts gets its CountsFile from a sum. Both end in
 * WriteCounts, which cuts the forms to the limit, writes them and settles the status.
 */
#include "cli/Commands.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/CommandLineArguments.h"
#include "cli/CommandStart.h"
#include "cli/RunPlan.h"
#include "cli/TerminalText.h"
#include "conversion/HyphenForms.h"
#include "decide/CountsFile.h"
#include "decide/DecideSettings.h"
#include "decide/Vocabulary.h"
#include "pipeline/Pipeline.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "platform/ProgramPaths.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "settings/SettingsStore.h"

namespace cli {

using translation::Tr;

namespace {

// Writes the counts, kept to the forms the command line allows.
int WriteCounts(CountsFile& counts, const CommandLineArguments& arguments, std::ostream& out,
                std::ostream& err, bool allRead) {
    // The cut comes before the write and applies to the finished total. In a merge, a form counted
    // 3 times in each of two files therefore competes with 6, not with 3.
    counts.KeepMostFrequent(arguments.mostForms.value_or(CountsFile::kMostForms));
    counts.Write(out);
    // The counts go out even when an input was skipped; the status then tells that they are
    // incomplete.
    return Flushed(out, err) && allRead ? kSuccess : kFailure;
}

}  // namespace

int CountWords(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& out,
               std::ostream& err, int inDescriptor) {
    if (!CanUseSettings(arguments, paths, err))
        return kFailure;
    const SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    const DecideSettings decide = Decisions(arguments, store);
    HyphenForms forms;
    if (!KnownHyphenForms(decide, store, err, forms))
        return kFailure;
    Vocabulary vocabulary(forms);
    Pipeline pipeline(Pipeline::Shape::ForMachine());
    bool allRead = true;
    try {
        // The dash means standard input only as the sole operand; beside others it goes to the
        // plan like any operand.
        if (arguments.operands.size() == 1 && arguments.operands[0] == "-") {
            TextReader input;
            input.Adopt(inDescriptor, "standard input");
            vocabulary.Read(pipeline, input, "-");
        } else {
            const DosNamespace dos(DriveMap::FromEntries(store.ReadSection(keys::kDrives)));
            const RunPlan plan =
                RunPlan::Make(arguments.operands, RunPlan::Recursion::Off, dos, err);
            const std::vector<std::string> files = plan.ListedFiles(dos);
            allRead = plan.LeftOut() == 0;
            // When operands were left out, the message is not given and the function goes on to
            // write counts without words, still with a failure status.
            if (files.empty() && allRead) {
                err << "morvane: " << Tr("no file matches") << '\n';
                return kFailure;
            }
            for (const std::string& file : files) {
                TextReader input;
                // A file that cannot be opened is skipped and the count goes on, whereas a system
                // error thrown while reading ends the command before anything is written.
                if (!input.Open(file)) {
                    err << "morvane: " << TerminalText(file) << ": " << std::strerror(errno)
                        << Tr(" (skipped)") << '\n';
                    allRead = false;
                    continue;
                }
                vocabulary.Read(pipeline, input, file);
            }
        }
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    }
    // Comes after the last Read and before the folder's words are taken.
    vocabulary.Finish();
    CountsFile counts =
        CountsFile::Of(vocabulary.Folder(), CountsFile::HyphenNames(decide.hyphens));
    return WriteCounts(counts, arguments, out, err, allRead);
}

int MergeCounts(const CommandLineArguments& arguments, std::ostream& out, std::ostream& err) {
    CountsFile sum;
    try {
        sum = CountsFile::Sum(arguments.operands);
    } catch (const CountsFileError& error) {
        TellCountsFault(error, err);
        return kFailure;
    }
    // There is no partial sum to report: a fault in a counts file has already returned above, so
    // everything counts as read.
    return WriteCounts(sum, arguments, out, err, true);
}

}  // namespace cli
