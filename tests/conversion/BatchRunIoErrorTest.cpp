/*
 * Drives a batch run into a failing read and a failing write, and checks that each ends it with
 * one internal-error message and a failed summary. The read test maps drive P: to /proc/self and
 * converts MEM to drive D:. The write test runs in a forked child, because a file size limit holds
 * for a whole process; the child answers by exit code and the parent then looks at the files.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/FileSizeLimit.h"

namespace {

class BatchRunIoError : public DosWorld<> {
protected:
    // Appends whole two-line units until size is reached, so the text may be longer than size by
    // less than one unit.
    static std::string OcrText(std::size_t size) {
        std::string text;
        while (text.size() < size)
            text += "The quick brown fox jumps over the hyphen-\r\nated lazy dog again.\r\n";
        return text;
    }
};

// Reading the process's own memory from address 0 fails with an I/O error.
TEST_F(BatchRunIoError, ReadErrorAbandonsTheRunWithTheInternalErrorReport) {
    if (!Exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc";
    host_.words.Add("kept-");
    DriveMap drives = Drives();
    drives.Set('P', "/proc/self");
    const DosNamespace dos(drives);
    host_.folder = "P:\\";
    host_.pattern = "MEM";
    Settings("[Regist]\nOutDir=D:\\\n");

    const RunSummary summary = RunBatch(host_, store_, dos, WordList());

    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text, strings::kInternalError);
    EXPECT_EQ(host_.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(host_.statuses, std::vector<std::string>{"[ MEM ]==>[ D:\\MEM.TXT ]"});
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(Output("MEM.TXT"), "");
    EXPECT_TRUE(host_.words.Contains("kept-"));
    EXPECT_EQ(host_.shows, 0);
}

// A file size limit in a child process: the output beside the input cannot grow past it.
TEST_F(BatchRunIoError, FileSizeLimitAbandonsTheRunAndLeavesTheInputWhole) {
    // 65,536 bytes against a million bytes of input, so the limit is met long before the text is
    // through.
    constexpr rlim_t kLimit = 64 * 1024;
    const std::string text = OcrText(1'000'000);
    Input("big.txt", text);
    Input("next.txt", "later\r\n");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileSizeLimit limit(kLimit);
        // Leaving by _exit skips destructors and exit handlers, so the child does not tear down
        // the fixture or write a test report of its own.
        if (!limit.Applied())
            _exit(10);
        const RunSummary summary = Run();
        if (!summary.failed)
            _exit(11);
        if (host_.messages.size() != 1 || host_.messages[0].text != strings::kInternalError ||
            host_.messages[0].icon != MessageIcon::Stop)
            _exit(12);
        if (host_.statuses != std::vector<std::string>{"[ BIG.TXT ]==>[ D:\\BIG.000 ]"})
            _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 limit, 11 not failed, 12 message, 13 status";
    EXPECT_EQ(ReadBytes(Data("big.txt")), text);
    EXPECT_LE(ReadBytes(Data("BIG.000")).size(), kLimit);
    // No output for the second input shows that the run stopped instead of going on to the next
    // file.
    EXPECT_FALSE(Exists(Data("NEXT.000")));
}

}  // namespace
