#pragma once

#include <string>

// Temporary files that must not outlive an interrupted program. A file registered here is
// removed when SIGINT, SIGTERM or SIGHUP stops the program; the signal then ends it as it
// would have. SIGXFSZ is ignored, so that a file-size limit arrives as a write error (EFBIG)
// that the program reports, not as a silent death.
namespace temporary_files {

// Installs the signal handling; called once at start-up by both faces of the program.
void InstallSignalCleanup();

// Registers a path until Forget(); -1 when all slots are in use (the file is then only
// removed by its owner).
int Register(const std::string& path);
void Forget(int slot);

// While one lives, a stop signal waits: it ends the program when the hold ends, so that a file
// put in place is also told, and a log of the outputs lists exactly what exists. A second
// signal meanwhile ends it at once.
class StopHold {
public:
    StopHold();
    StopHold(const StopHold&) = delete;
    StopHold& operator=(const StopHold&) = delete;
    ~StopHold();
};

}  // namespace temporary_files
