#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/DescriptorBuffer.h"

// The progress line of --convert, with standard error on a pseudo-terminal and on a pipe. The
// clock moves a second at each look, so every run looks as long as a progress line needs.
namespace {

using namespace std::chrono_literals;

class ProgressOnStandardError : public CliFixture {
protected:
    ProgressOnStandardError() {
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            Scan(name, "a hy-\r\nphen\r\n");
    }

    // Runs `args` with standard error on `fd` and returns what was written there, read back
    // through `readBack`.
    int Run(std::vector<std::string> args, int fd, std::ostream& err) {
        out_.str("");
        args.insert(args.begin(), "--convert");
        return cli::Main(args, paths_, in_, out_, err, cli::Input::NoTerminal, {0, 1, fd},
                         cli::Window::None, [this] { return Now(); });
    }
    std::chrono::steady_clock::time_point Now() {
        return std::chrono::steady_clock::time_point(seconds_.fetch_add(1) * 1s);
    }
    std::string StatusLines() const {
        return "[ A.TXT ]==>[ " + Scans("A.000") + " ]\n[ B.TXT ]==>[ " + Scans("B.000") +
               " ]\n[ C.TXT ]==>[ " + Scans("C.000") + " ]\n";
    }

    std::atomic<long> seconds_ = 0;
};

// What the other side of a pseudo-terminal saw, once its program side is closed.
std::string ReadAll(int master) {
    std::string seen;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0)
            return seen;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
}

TEST_F(ProgressOnStandardError, ATerminalShowsTheLineAndClearsItAtTheEnd) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* phase;
    } cases[] = {
        {"Converting", {scans_}, "converting 1 of 3 files, "},
        {"Counting",
         {"--decide=vocabulary", "--dictionary=none", scans_},
         "counting words in 3 files, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(terminal, 0);
        struct termios raw {};
        ASSERT_EQ(::tcgetattr(terminal, &raw), 0);
        ::cfmakeraw(&raw);
        ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &raw), 0);
        int status = -1;
        {
            DescriptorBuffer buffer(terminal);
            std::ostream err(&buffer);
            status = Run(c.args, terminal, err);
        }
        ::close(terminal);
        const std::string seen = ReadAll(master);
        ::close(master);
        EXPECT_EQ(status, 0);
        EXPECT_NE(seen.find(std::string("\r") + c.phase), std::string::npos) << seen;
        EXPECT_TRUE(seen.ends_with("\033[K\r\033[K")) << seen;
        EXPECT_EQ(out_.str(), StatusLines());
        for (const char* output : {"A.000", "B.000", "C.000"})
            std::filesystem::remove(Scans(output));
    }
}

// On a pipe only the messages go to standard error, unless --progress asks for the line.
TEST_F(ProgressOnStandardError, APipeShowsItOnlyWhenAskedFor) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    EXPECT_EQ(Run({scans_}, pipe[1], err_), 0);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(Run({"--progress", "--quiet", scans_}, pipe[1], err_), 0);
    EXPECT_NE(err_.str().find("\rconverting "), std::string::npos) << err_.str();
    EXPECT_TRUE(err_.str().ends_with("\r\033[K")) << err_.str();
    EXPECT_EQ(out_.str(), "");
    ::close(pipe[0]);
    ::close(pipe[1]);
}

}  // namespace
