#include "cli/CommandLine.h"

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>

#include "cli/CommandLineArguments.h"
#include "cli/TerminalHost.h"
#include "cli/TerminalQuestion.h"
#include "conversion/BatchRun.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "platform/ProgramPaths.h"
#include "platform/WholeFile.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"

namespace fs = std::filesystem;

namespace cli {
namespace {

constexpr const char* kVersion = "1.0.1";

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsageError = 2 };

void PrintHelp(std::ostream& out, const ProgramPaths& paths) {
    out << "Usage: morvane\n"
           "       morvane --convert [--ini FILE] [--words FILE] [FOLDER [PATTERN]]\n"
           "Removes the hyphenation that OCR leaves at line ends in plain-text files.\n"
           "\n"
           "Without arguments the window opens. With --convert every file of FOLDER\n"
           "(default: the working folder) whose name matches PATTERN (default: *.*,\n"
           "letter case ignored) is converted into a new file, named as the window names\n"
           "it: the base name with the default extension, numbered .000 to .999 when that\n"
           "name is taken, unless the settings say to overwrite or to ask. An input file is\n"
           "never overwritten.\n"
           "\n"
           "Options:\n"
           "  --convert      convert without a window\n"
           "  --ini FILE     settings file (default: "
        << paths.SettingsFile()
        << ")\n"
           "  --words FILE   exception word list (default: "
        << paths.WordListFile()
        << ")\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Each file converted is shown on standard output as [ NAME ]==>[ OUTPUT ];\n"
           "messages go to standard error. Without a terminal on standard input, a taken\n"
           "name that the settings say to ask about is numbered instead.\n"
           "\n"
           "Exit status:\n"
           "  0  every listed file was converted\n"
           "  1  no file matched, a file was skipped, or the run stopped or failed\n"
           "  2  the command line was not understood\n";
}

void PrintVersion(std::ostream& out) {
    out << "morvane " << kVersion << '\n' << strings::kVersionText << '\n';
}

// The folder to convert, as an absolute host path without a final slash (except the root);
// empty when the working folder cannot be found.
std::string HostFolder(const std::optional<std::string>& given) {
    std::error_code error;
    const fs::path folder = given ? fs::absolute(fs::path(*given), error) : fs::current_path(error);
    if (error)
        return {};
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// A settings file or word list named on the command line. A missing one is a warning and the
// run goes on without it; one that is there but cannot be read (a folder, a pipe, a device, a
// file too large) ends the run before it starts.
bool CanUse(const std::optional<std::string>& hostPath, const char* withoutIt, std::ostream& err) {
    if (!hostPath)
        return true;
    const std::error_code error = CheckWholeFile(*hostPath);
    if (!error)
        return true;
    err << "morvane: " << *hostPath << ": " << error.message();
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        err << " (" << withoutIt << ")\n";
        return true;
    }
    err << '\n';
    return false;
}

int Convert(const CommandLineArguments& arguments, const ProgramPaths& paths, std::istream& in,
            std::ostream& out, std::ostream& err, bool interactive) {
    if (!CanUse(arguments.settingsFile, "running on the default settings", err) ||
        !CanUse(arguments.wordListFile, "running without exception words", err))
        return kFailure;
    SettingsStore store(arguments.settingsFile.value_or(paths.SettingsFile()));
    const DosNamespace dos(DriveMap::FromEntries(store.ReadSection(keys::kDrives)));

    const std::string hostFolder = HostFolder(arguments.folder);
    std::error_code error;
    if (hostFolder.empty() || !fs::is_directory(hostFolder, error)) {
        err << "morvane: '" << hostFolder << "' is not a folder (give the folder, then the file"
            << " name or pattern)\n";
        return kFailure;
    }
    std::string dosFolder = dos.ToDos(hostFolder);
    if (dosFolder.empty()) {
        err << "morvane: '" << hostFolder << "' is on no drive of the settings' Drives\n";
        return kFailure;
    }
    if (dosFolder.back() != '\\')
        dosFolder += '\\';

    TerminalQuestion question(in, err, store);
    TerminalHost host(std::move(dosFolder), arguments.pattern, store, dos,
                      interactive ? &question : nullptr, out, err);
    const RunSummary summary =
        RunBatch(host, store, dos, arguments.wordListFile.value_or(paths.WordListFile()));
    out.flush();
    if (summary.NotConverted() > 0 && (summary.stopped || summary.failed)) {
        err << "morvane: the run stopped: " << summary.NotConverted() << " of " << summary.listed
            << " listed files were not converted\n";
    }
    const bool allConverted = summary.listed > 0 && summary.converted == summary.listed &&
                              !summary.stopped && !summary.failed;
    return allConverted ? kSuccess : kFailure;
}

}  // namespace

bool WantsCommandLine(const std::vector<std::string>& args) {
    return CommandLineArguments::SelectsCommandLine(args);
}

int Main(const std::vector<std::string>& args, const ProgramPaths& paths, std::istream& in,
         std::ostream& out, std::ostream& err, bool interactive) {
    CommandLineArguments arguments;
    try {
        arguments = CommandLineArguments::Parse(args);
    } catch (const UsageError& error) {
        err << "morvane: " << error.what() << "\nTry 'morvane --help' for more information.\n";
        return kUsageError;
    }
    switch (arguments.action) {
        case CommandLineArguments::Action::Help:
            PrintHelp(out, paths);
            return kSuccess;
        case CommandLineArguments::Action::Version:
            PrintVersion(out);
            return kSuccess;
        case CommandLineArguments::Action::Convert:
            break;
    }
    return Convert(arguments, paths, in, out, err, interactive);
}

}  // namespace cli
