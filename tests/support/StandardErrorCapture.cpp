/*
 * Swaps the standard error descriptor for the writing end of a pseudo-terminal or pipe and drains
 * the other end later. The constructor keeps a duplicate of the old descriptor, Finish puts it
 * back and reads, and the destructor runs Finish before it closes the reading end. Nothing is read
 * before Finish, so what is written meanwhile must fit in the kernel's buffer, or the writer
 * blocks.
 */
#include "support/StandardErrorCapture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>

bool StandardErrorCapture::TerminalAvailable() {
    const int reader = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (reader < 0)
        return false;
    bool available = false;
    if (::grantpt(reader) == 0 && ::unlockpt(reader) == 0) {
        const int writer = ::open(::ptsname(reader), O_RDWR | O_NOCTTY | O_CLOEXEC);
        available = writer >= 0;
        if (writer >= 0)
            ::close(writer);
    }
    ::close(reader);
    return available;
}

StandardErrorCapture::StandardErrorCapture(Kind kind) {
    if (kind == Kind::Terminal) {
        reader_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (reader_ >= 0 && ::grantpt(reader_) == 0 && ::unlockpt(reader_) == 0)
            writer_ = ::open(::ptsname(reader_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    } else {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            reader_ = ends[0];
            writer_ = ends[1];
        }
    }
    saved_ = ::dup(STDERR_FILENO);
    if (writer_ < 0 || saved_ < 0 || ::dup2(writer_, STDERR_FILENO) < 0)
        throw std::runtime_error("cannot put a terminal or a pipe in place of standard error");
}

StandardErrorCapture::~StandardErrorCapture() {
    Finish();
    if (reader_ >= 0)
        ::close(reader_);
}

std::string StandardErrorCapture::Finish() {
    // saved_ also marks the capture as open: a second call, such as the destructor's after an
    // explicit Finish, returns an empty string.
    if (saved_ < 0)
        return {};
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    // A mark written after everything else tells, without a timeout, that all has arrived.
    const std::string mark = "\x01end of capture\x01";
    std::string bytes;
    if (::write(writer_, mark.data(), mark.size()) == static_cast<ssize_t>(mark.size())) {
        char chunk[256];
        // The mark may arrive split over two reads, so the collected bytes are tested, not the
        // last chunk.
        while (!bytes.ends_with(mark)) {
            const ssize_t got = ::read(reader_, chunk, sizeof chunk);
            if (got <= 0)
                break;
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
    ::close(writer_);
    writer_ = -1;
    return bytes.ends_with(mark) ? bytes.substr(0, bytes.size() - mark.size()) : bytes;
}
