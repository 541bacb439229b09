#pragma once

#include <iosfwd>
#include <string>

#include "decide/DecideSettings.h"

class CountsFileError;
class DosNamespace;
class HyphenForms;
class SettingsStore;
struct CommandLineArguments;
struct ProgramPaths;

// What the commands of the command line check and read before they start, and how they end.
namespace cli {

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsageError = 2 };

// Standard output fails on a full disk, or when it was closed; what it got is then incomplete.
// A stream on a DescriptorBuffer knows the system's reason.
bool Flushed(std::ostream& out, std::ostream& err);

// Whether the settings file (and with CanUseFiles the word list too) may be read: one that is
// there but cannot be read ends the command before it starts, told; a missing one named on the
// command line is a warning, a missing default one says nothing.
bool CanUseSettings(const CommandLineArguments& arguments, const ProgramPaths& paths,
                    std::ostream& err);
bool CanUseFiles(const CommandLineArguments& arguments, const ProgramPaths& paths,
                 std::ostream& err);

// A host folder as the DOS folder of the run, ending in a backslash; empty (with a message)
// when no drive holds it.
std::string DosFolder(const std::string& hostFolder, const DosNamespace& dos, std::ostream& err);

// The settings' [Decide] section with the command line's options over it.
DecideSettings Decisions(const CommandLineArguments& arguments, const SettingsStore& store);

// A dictionary and a counts file serve the vocabulary mode only: anywhere else they would go
// unread.
void RefuseWithoutVocabularyMode(const CommandLineArguments& arguments,
                                 const DecideSettings& decide);

// The hyphen forms of the settings (the command line's are checked as they are parsed); false,
// naming the file, the key and the form, when one is unknown.
bool KnownHyphenForms(const DecideSettings& decide, const SettingsStore& store, std::ostream& err,
                      HyphenForms& forms);

// A counts file that cannot be used, named with the reason.
void TellCountsFault(const CountsFileError& error, std::ostream& err);

// Reads the counts file of the vocabulary mode into `decide`, once for all the runs of the
// command; false (told) when it cannot be used.
bool ReadVocabulary(DecideSettings& decide, std::ostream& err);

}  // namespace cli
