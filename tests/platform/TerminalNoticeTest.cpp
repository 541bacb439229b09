/*
 * Checks that TellTerminal writes its message when standard error is a terminal and stays silent
 * when it is a pipe, comparing what a capture of each kind received.
 */
#include "platform/TerminalNotice.h"

#include <gtest/gtest.h>

#include <string>

#include "support/StandardErrorCapture.h"

namespace {

TEST(TellTerminal, WritesOnlyWhenStandardErrorIsATerminal) {
    struct Case {
        const char* name;
        StandardErrorCapture::Kind kind;
        std::string expected;
    };
    // The terminal row expects "\r\n" for the "\n" passed in, because a terminal's output
    // processing turns LF into CR LF.
    const Case cases[] = {
        {"Terminal", StandardErrorCapture::Kind::Terminal, "morvane: told\r\n"},
        {"Pipe", StandardErrorCapture::Kind::Pipe, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == StandardErrorCapture::Kind::Terminal &&
            !StandardErrorCapture::TerminalAvailable())
            continue;  // no pseudo-terminal here (a chroot or container without /dev/pts)
        StandardErrorCapture capture(c.kind);
        TellTerminal("morvane: told\n");
        EXPECT_EQ(capture.Finish(), c.expected);
    }
}

}  // namespace
