#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/DescriptorBuffer.h"
#include "platform/TemporaryFiles.h"
#include "support/FaultyFileSystem.h"

namespace {

class StatusLines : public CliFixture {};

// Redirected to a file, the list of outputs is a record: when an output is put in place, the
// line of every output before it is in the file already, whatever kills the run next.
TEST_F(StatusLines, EachLineIsWrittenOnceItsOutputIsInPlace) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        Scan(name, "x\r\n");
    const std::string log = temp_ / "log";
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    std::vector<std::size_t> linesAtEachPlacing;
    {
        DescriptorBuffer buffer(fd);
        std::ostream out(&buffer);
        FaultyFileSystem faults;
        faults.renameFault = [&](const std::string&, const std::string&) {
            const std::string logged = ReadBytes(log);
            linesAtEachPlacing.push_back(
                static_cast<std::size_t>(std::count(logged.begin(), logged.end(), '\n')));
            return 0;
        };
        EXPECT_EQ(cli::Main({"--convert", scans_}, paths_, in_, out, err_, cli::Input::NoTerminal),
                  0)
            << err_.str();
    }
    ::close(fd);
    EXPECT_EQ(linesAtEachPlacing, (std::vector<std::size_t>{0, 1, 2}));
    const std::string logged = ReadBytes(log);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 3) << logged;
}

// A stop signal that comes as an output is put in place waits until its line is written: the
// log lists exactly the outputs that exist, the one being placed among them.
TEST_F(StatusLines, StopSignalWhilePlacingWaitsForTheLine) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        Scan(name, "x\r\n");
    const std::string log = temp_ / "log";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                temporary_files::InstallSignalCleanup();
                const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                DescriptorBuffer buffer(fd);
                std::ostream out(&buffer);
                FaultyFileSystem faults;
                faults.renameFault = [&](const std::string&, const std::string& to) {
                    if (to.ends_with("/B.000"))
                        ::raise(signal);
                    return 0;
                };
                cli::Main({"--convert", scans_}, paths_, in_, out, err_, cli::Input::NoTerminal);
                std::_Exit(0);
            },
            testing::KilledBySignal(signal), "");
        EXPECT_EQ(ReadBytes(log), "[ A.TXT ]==>[ " + Scans("A.000") + " ]\n[ B.TXT ]==>[ " +
                                      Scans("B.000") + " ]\n");
        EXPECT_TRUE(Exists(Scans("B.000")));
        EXPECT_FALSE(Exists(Scans("C.000")));
        for (const char* output : {"A.000", "B.000"})
            std::remove(Scans(output).c_str());
    }
}

// A name may hold a line end or an escape sequence: it is shown escaped, one line per output.
TEST_F(StatusLines, NamesCannotForgeALineOrReachTheTerminal) {
    Scan("a\n[ FAKE.TXT ]==>[ nowhere ].txt", "x\r\n");
    Scan("b\x1b[2J.txt", "x\r\n");
    EXPECT_EQ(Convert(), 0) << err_.str();
    EXPECT_EQ(out_.str(), "[ A\\n[ FAKE.TXT ]==>[ NOWHERE ].TXT ]==>[ " + Scans("A\\n[ FAKE.TXT") +
                              " ]\n[ B\\x1B[2J.TXT ]==>[ " + Scans("B\\x1B[2J.000") + " ]\n");
}

}  // namespace
