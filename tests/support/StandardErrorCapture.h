#pragma once

#include <string>

// Puts a terminal (a pseudo-terminal) or a pipe in place of standard error for the life of the
// object, in-process, and gives back what was written to it.
class StandardErrorCapture {
public:
    enum class Kind { Terminal, Pipe };

    // Whether this machine gives pseudo-terminals (a chroot or container may have no /dev/pts).
    static bool TerminalAvailable();

    explicit StandardErrorCapture(Kind kind);
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Puts standard error back and returns every byte written meanwhile (a terminal turns LF
    // into CR LF).
    std::string Finish();

private:
    int saved_ = -1;
    int reader_ = -1;
    int writer_ = -1;
};
