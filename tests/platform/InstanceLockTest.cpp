#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// Whether a fresh process could take the lock at `path` (and then holds it until it ends).
bool OtherProcessAcquires(const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(InstanceLock(path).Acquired() ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string path = dir / "morvane.lock";
    {
        InstanceLock first(path);
        ASSERT_TRUE(first.Acquired());
        EXPECT_FALSE(InstanceLock(path).Acquired());
        EXPECT_FALSE(OtherProcessAcquires(path));
    }
    EXPECT_TRUE(OtherProcessAcquires(path));
    EXPECT_TRUE(InstanceLock(path).Acquired());
}

TEST(InstanceLock, EndedProcessLeavesNoLock) {
    TempDir dir;
    const std::string path = dir / "morvane.lock";
    const pid_t pid = fork();
    if (pid == 0) {
        InstanceLock held(path);
        _exit(held.Acquired() ? 0 : 1);  // ends without running the destructor
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(InstanceLock(path).Acquired());
}

TEST(InstanceLock, UnusableLockFolderDoesNotStopTheProgram) {
    TempDir dir;
    EXPECT_TRUE(InstanceLock(dir / "missing/morvane.lock").Acquired());
}

TEST(InstanceLock, DefaultPathPrefersTheRuntimeFolder) {
    const std::string inTmp = "/tmp/morvane-" + std::to_string(getuid()) + ".lock";
    struct Case {
        const char* name;
        std::optional<std::string> runtime;
        std::string expected;
    };
    const Case cases[] = {
        {"RuntimeFolder", "/run/user/1000", "/run/user/1000/morvane.lock"},
        {"NoRuntimeFolder", std::nullopt, inTmp},
        {"EmptyRuntimeFolder", "", inTmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(InstanceLock::DefaultPath("morvane"), c.expected);
    }
}

}  // namespace
