#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"

struct CommandLineArguments;
struct ProgramPaths;

// The commands that Main runs, one a file; each returns the exit status (CommandStart.h).
namespace cli {

// The synopsis stays as it is; the rest is told in the user's language.
void PrintHelp(std::ostream& out, const ProgramPaths& paths);

// The version, what this build can do, and the licence.
void PrintVersion(std::ostream& out, Window window);

// --convert of folders and files: the runs of the operands' plan, their status lines and report.
int Convert(const CommandLineArguments& arguments, const ProgramPaths& paths, std::istream& in,
            std::ostream& out, std::ostream& err, Input input, int errDescriptor,
            const ProgressClock& clock);

// --learn-words: the word-list entries that the folder's own words always keep hyphenated.
int LearnWords(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& out,
               std::ostream& err);

// --count-words: the counts of the vocabulary mode as a counts file on `out`.
int CountWords(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& out,
               std::ostream& err, int inDescriptor);

// --merge-counts: counts files added into one.
int MergeCounts(const CommandLineArguments& arguments, std::ostream& out, std::ostream& err);

// --convert -: standard input to standard output.
int Filter(const CommandLineArguments& arguments, const ProgramPaths& paths, std::ostream& err,
           Descriptors descriptors);

}  // namespace cli
