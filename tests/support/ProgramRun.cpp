/*
 * Builds one shell command, waits for it to end, then reads both output files back.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/TempDir.h"

ProgramRun RunProgram(const std::string& program, const std::string& args,
                      const std::string& windir, const std::string& scratch,
                      const std::string& stdio, const std::string& launcher) {
    const std::string out = scratch + "/out";
    const std::string err = scratch + "/err";
    // The shell applies redirections from left to right, so those in `args` and `stdio` override
    // the ones before them. The single-quoted paths must hold no single quote.
    const std::string command = "MORVANE_WINDIR='" + windir + "' " + launcher + " '" + program +
                                "' </dev/null " + args + " >'" + out + "' 2>'" + err + "' " + stdio;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
}
