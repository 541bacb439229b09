#pragma once

#include <string>

// One run of a program through the shell, with no terminal on standard input.
struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs `program` with `args` (which may redirect standard input) and the Windows directory
// `windir`; standard output and error go through files in `scratch`, unless `stdio` redirects
// them. `launcher` goes before the program: an environment, a time limit.
ProgramRun RunProgram(const std::string& program, const std::string& args,
                      const std::string& windir, const std::string& scratch,
                      const std::string& stdio = "", const std::string& launcher = "");
