/*
 * Runs whole batches whose file access breaks in the middle and checks what the user sees and what
 * is left on disk. A mapped drive leads one run to a file that cannot be read; a simulated full
 * disk stops the writes of the other. Both must end alike: one stop message, one status line, one
 * recorded problem and no output.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/FaultyFileSystem.h"

namespace {

class BatchRunIoError : public DosWorld<> {
protected:
    // Adds whole 66-byte blocks, so the result can exceed the size by up to 65 bytes: 1,000,000
    // gives 1,000,032.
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
    // No finished status follows, which tells a failed run from one that merely stopped.
    EXPECT_EQ(host_.statuses, std::vector<std::string>{"[ MEM ]==>[ D:\\MEM.TXT ]"});
    EXPECT_TRUE(summary.failed);
    EXPECT_FALSE(Exists(Data("MEM.TXT")));
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].outcome, FileOutcome::Failed);
    EXPECT_NE(summary.problems[0].reason.find("reading /proc/self/mem"), std::string::npos)
        << summary.problems[0].reason;
    // A run that fails keeps the exception words; one that completes clears them.
    EXPECT_TRUE(host_.words.Contains("kept-"));
    EXPECT_EQ(host_.shows, 0);
}

// A full disk half-way through a file: the run is abandoned, no part of the output is left
// under any name, and the input is whole.
TEST_F(BatchRunIoError, FullDiskAbandonsTheRunAndLeavesNoPartialOutput) {
    const std::string text = OcrText(1'000'000);
    Input("big.txt", text);
    Input("next.txt", "later\r\n");
    // The object is not passed to Run: its faults apply because it is in scope.
    FaultyFileSystem fs;
    fs.spaceLeft = 64 * 1024;

    const RunSummary summary = Run();

    EXPECT_TRUE(summary.failed);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text, strings::kInternalError);
    EXPECT_EQ(host_.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(host_.statuses, std::vector<std::string>{"[ BIG.TXT ]==>[ D:\\BIG.000 ]"});
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_NE(summary.problems[0].reason.find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_NE(summary.problems[0].reason.find(Data("BIG.000")), std::string::npos);
    EXPECT_EQ(ReadBytes(Data("big.txt")), text);
    EXPECT_EQ(FolderNames(data_), (std::set<std::string>{"big.txt", "next.txt"}));
}

}  // namespace
