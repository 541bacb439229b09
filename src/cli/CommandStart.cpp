/*
 * Holds the steps commands share before and after their work: checking files, merging settings
 * with options, reading the counts file and flushing the output. Decisions comes before
 * RefuseWithoutVocabularyMode, KnownHyphenForms and ReadVocabulary, since these judge the merged
 * DecideSettings it returns. Most failures are written to `err` here and come back as false or an
 * empty string, so the caller only has to stop; RefuseWithoutVocabularyMode throws UsageError
 * instead.
 */
#include "cli/CommandStart.h"

#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "cli/ClearingBuffer.h"
#include "cli/CommandLineArguments.h"
#include "cli/DescriptorBuffer.h"
#include "cli/TerminalText.h"
#include "conversion/HyphenForms.h"
#include "decide/CountsFile.h"
#include "decide/DecideSettings.h"
#include "platform/DosNamespace.h"
#include "platform/ProgramPaths.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"
#include "settings/SettingsStore.h"

namespace cli {

using translation::Format;
using translation::Tr;

namespace {

// The settings file and the word list, named on the command line or in the settings folder.
// One that is there but cannot be read (a folder, a pipe, a device, a file too large) ends the
// run before it starts. A missing named one is a warning and the run goes on without it; a
// missing default one is the usual case and says nothing.
bool CanUse(const std::optional<std::string>& named, const std::string& fallback,
            const char* withoutIt, std::ostream& err) {
    // value_or returns a new string, which the reference keeps alive to the end of the function.
    const std::string& hostPath = named.value_or(fallback);
    const std::error_code error = CheckWholeFile(hostPath);
    // The second code arises when a parent in the path is a file, as in `notes.txt/my.ini`:
    // nothing can be there, so it counts as missing.
    const bool missing =
        error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    // Past this point the file is either missing but named, which warns and still returns true, or
    // there and unusable, which returns false.
    if (!error || (missing && !named))
        return true;
    err << "morvane: " << TerminalText(hostPath) << ": " << error.message();
    if (missing) {
        err << " (" << withoutIt << ")\n";
        return true;
    }
    err << '\n';
    return false;
}

}  // namespace

bool Flushed(std::ostream& out, std::ostream& err) {
    // Buffered bytes may fail only now, so the state is tested after the flush; a failure from an
    // earlier write is still set in the stream and is caught by the same test.
    out.flush();
    if (out)
        return true;
    const std::streambuf* target = out.rdbuf();
    // The system's error sits in the DescriptorBuffer, which a ClearingBuffer may wrap, so that
    // one layer is taken off first. With another kind of buffer, or an error of 0, the general
    // text is used.
    if (const auto* clearing = dynamic_cast<const ClearingBuffer*>(target))
        target = &clearing->Target();
    const auto* buffer = dynamic_cast<const DescriptorBuffer*>(target);
    const int error = buffer != nullptr ? buffer->Error() : 0;
    err << "morvane: "
        << Format("writing standard output: %1",
                  {error != 0 ? std::strerror(error) : Tr("write error")})
        << '\n';
    return false;
}

bool CanUseSettings(const CommandLineArguments& arguments, const ProgramPaths& paths,
                    std::ostream& err) {
    return CanUse(arguments.settingsFile, paths.SettingsFile(),
                  Tr("running on the default settings"), err);
}

bool CanUseFiles(const CommandLineArguments& arguments, const ProgramPaths& paths,
                 std::ostream& err) {
    // The word list is looked at only once the settings file has passed.
    return CanUseSettings(arguments, paths, err) &&
           CanUse(arguments.wordListFile, paths.WordListToRead(),
                  Tr("running without exception words"), err);
}

std::string DosFolder(const std::string& hostFolder, const DosNamespace& dos, std::ostream& err) {
    std::string dosFolder = dos.ToDos(hostFolder);
    if (dosFolder.empty()) {
        err << "morvane: "
            << Format("'%1' is on no drive of the settings' Drives", {TerminalText(hostFolder)})
            << '\n';
        return {};
    }
    // A result that already ends in a backslash is left alone: `C:\` stays as it is, `C:\TEXTS`
    // becomes `C:\TEXTS\`.
    if (dosFolder.back() != '\\')
        dosFolder += '\\';
    return dosFolder;
}

DecideSettings Decisions(const CommandLineArguments& arguments, const SettingsStore& store) {
    DecideSettings decide = DecideSettings::Read(store);
    // The list given replaces the settings' list whole; the two are not joined.
    if (arguments.hyphens)
        decide.hyphens = *arguments.hyphens;
    // Either side can switch this on, and the command line cannot switch it off.
    decide.acrossFiles = decide.acrossFiles || arguments.acrossFiles;
    if (arguments.decideByVocabulary)
        decide.mode = DecideSettings::Mode::Vocabulary;
    if (arguments.dictionary)
        decide.dictionary = *arguments.dictionary;
    if (arguments.reportFile)
        decide.reportPath = *arguments.reportFile;
    if (arguments.vocabularyFile)
        decide.vocabularyPath = *arguments.vocabularyFile;
    decide.dryRun = arguments.dryRun;
    // Must follow the merging of the report path: a dry run keeps a report file named in either
    // place, and only without one does its report go to the caller.
    if (decide.dryRun && decide.reportPath.empty())
        decide.reportPath = std::string(DecideSettings::kReportToCaller);
    return decide;
}

void RefuseWithoutVocabularyMode(const CommandLineArguments& arguments,
                                 const DecideSettings& decide) {
    // The merged mode counts, so Mode=vocabulary in the settings is enough. The options are looked
    // up in `arguments`, so a dictionary or counts file that stands only in the settings is not
    // refused in another mode.
    if (decide.mode == DecideSettings::Mode::Vocabulary)
        return;
    if (arguments.dictionary)
        throw UsageError(
            Tr("option '--dictionary' is used only with --decide=vocabulary (or the settings'"
               " [Decide] Mode=vocabulary)"));
    if (arguments.vocabularyFile)
        throw UsageError(
            Tr("option '--vocabulary' is used only with --decide=vocabulary (or the settings'"
               " [Decide] Mode=vocabulary)"));
}

bool KnownHyphenForms(const DecideSettings& decide, const SettingsStore& store, std::ostream& err,
                      HyphenForms& forms) {
    try {
        // When FromNames throws, nothing is assigned and `forms` keeps what the caller had in it.
        forms = HyphenForms::FromNames(decide.hyphens);
        return true;
    } catch (const std::invalid_argument& unknown) {
        err << "morvane: " << TerminalText(store.Path()) << ": "
            << Format("[Decide] Hyphens: unknown hyphen form '%1' (known: %2)",
                      {unknown.what(), HyphenForms::KnownNames()})
            << '\n';
        return false;
    }
}

void TellCountsFault(const CountsFileError& error, std::ostream& err) {
    err << "morvane: " << TerminalText(error.Path()) << ": " << error.Detail() << '\n';
}

bool ReadVocabulary(DecideSettings& decide, std::ostream& err) {
    // Nothing to read is a success too: another mode, or no counts file named.
    if (decide.mode != DecideSettings::Mode::Vocabulary || decide.vocabularyPath.empty())
        return true;
    try {
        // Uses the merged hyphen names, so the command line's --hyphens must already be in
        // `decide`.
        decide.vocabulary = CountsFile::Vocabulary(decide.vocabularyPath, decide.hyphens);
        return true;
    } catch (const CountsFileError& error) {
        TellCountsFault(error, err);
        return false;
    }
}

}  // namespace cli
