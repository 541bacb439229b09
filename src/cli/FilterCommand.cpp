/*
 * Converts standard input to standard output under the same settings as a file run, but straight
 * between two descriptors, so no output stream is passed in or flushed. Settings that a stream
 * cannot honour are refused before the first byte is read. After that FilterStream does the work,
 * and its exceptions become messages and a failure status.
 */
#include "cli/Commands.h"

#include <ostream>
#include <stdexcept>
#include <system_error>

#include "cli/CommandLineArguments.h"
#include "cli/CommandStart.h"
#include "cli/StreamFilter.h"
#include "cli/TerminalText.h"
#include "conversion/HyphenForms.h"
#include "decide/DecideSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/Translation.h"
#include "settings/SettingsStore.h"

namespace cli {

using translation::Format;
using translation::Tr;

int Filter(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& err,
           Descriptors descriptors) {
    if (!CanUseFiles(arguments, paths, err))
        return kFailure;
    const SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    // Not const, since ReadVocabulary below completes it from the counts file.
    DecideSettings decide = Decisions(arguments, store);
    RefuseWithoutVocabularyMode(arguments, decide);
    // The settings' vocabulary mode without a counts file, or their report, would be passed
    // over: the stream is refused rather than given other bytes than its file.
    const bool byCorpus =
        decide.mode == DecideSettings::Mode::Vocabulary && !decide.vocabularyPath.empty();
    // Vocabulary mode passes with a counts file, because the words can then be weighed without a
    // folder. For example, Mode=vocabulary with an empty vocabulary path is refused, and so is a
    // report path in either mode.
    if ((decide.mode == DecideSettings::Mode::Vocabulary && !byCorpus) ||
        !decide.reportPath.empty()) {
        err << "morvane: " << TerminalText(store.Path()) << ": "
            << Format(
                   "[Decide] %1 does not apply to '-', which converts as the line filter does"
                   " (give FOLDER or FILE, or settings without it with --ini)",
                   {decide.mode == DecideSettings::Mode::Vocabulary ? "Mode=vocabulary" : "Report"})
            << '\n';
        return kFailure;
    }
    HyphenForms forms;
    // The forms are checked first, so an unknown one is told before the counts file is read.
    // Unlike in a folder run they are kept, as FilterStream takes them itself.
    if (!KnownHyphenForms(decide, store, err, forms) || !ReadVocabulary(decide, err))
        return kFailure;
    // The order of the handlers matters: system_error derives from runtime_error, so with the
    // general one first a failed read or write would be told as a fault of the dictionary.
    try {
        FilterStream(descriptors.in, descriptors.out, store,
                     arguments.wordListFile.value_or(paths.WordListToRead()), decide, forms);
    } catch (const std::system_error& error) {
        err << "morvane: " << TerminalText(error) << '\n';
        return kFailure;
    } catch (const std::runtime_error& error) {
        // As a run tells it: the dictionary named, then the reason.
        err << "morvane: " << Tr("the spelling dictionary cannot be used") << ": "
            << TerminalText(decide.dictionary) << '\n'
            << "morvane: " << TerminalText(decide.dictionary) << ": " << error.what() << '\n';
        return kFailure;
    }
    return kSuccess;
}

}  // namespace cli
