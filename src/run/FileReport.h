#pragma once

#include <string>
#include <system_error>

// How one file of a run went.
enum class FileOutcome {
    Converted,  // the output is complete under its final name
    Skipped,    // the input could not be opened; the run went on
    Stopped,    // the output could not be made; the run stopped here
    Failed,     // a read or write error; the run was abandoned, no partial output was kept
};

struct FileReport {
    std::string name;        // the listed name, upper-cased
    std::string inputPath;   // host path
    std::string outputPath;  // DOS path as named; empty when none could be named
    std::string outputHostPath;
    FileOutcome outcome = FileOutcome::Converted;
    std::string problemPath;  // the host path the reason is about (input, output or folder)
    // What went wrong, for each face to word: the system's error or a RunReason (and for a
    // failed file the error of the operation that failed); empty when converted.
    std::error_code code;
    // The same in words, in the user's language, a path in it shown as the face shows paths.
    std::string reason;
};
