/*
 * Checks a lock that one holder at a time can have, within a process and between processes, and
 * the choice of the folder its file lies in. The first tests build InstanceLock objects on one
 * path in a fresh folder, and fork a child where a second process is needed; the child answers
 * through its exit status. The later tests call DefaultPath with TMPDIR and XDG_RUNTIME_DIR
 * changed and compare the path it gives. The environment belongs to the whole process, so a
 * ScopedEnv has to outlive the calls that read it.
 */
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Whether a fresh process could take the lock at `path` (and then holds it until it ends).
bool OtherProcessAcquires(const std::string& path) {
    const pid_t pid = fork();
    // The child must leave by _exit: returning from here would run the rest of the test a second
    // time in the child.
    if (pid == 0)
        _exit(InstanceLock(path).Acquired() ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit, so a child ended by a signal counts as
    // one that did not get the lock.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string path = dir / "morvane.lock";
    {
        // The inner block ends this holder's life; the checks after it rely on the destructor
        // having let go.
        InstanceLock first(path);
        ASSERT_TRUE(first.Acquired());
        // A second object in the same process must be refused too, which a plain fcntl record lock
        // would not do, as it never conflicts within one process.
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
    // Without this check a child that never got the lock would let the last line pass and prove
    // nothing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(InstanceLock(path).Acquired());
}

TEST(InstanceLock, UnusableLockFolderDoesNotStopTheProgram) {
    TempDir dir;
    // The folder "missing" does not exist, so no lock file can be made there. Acquired still
    // answers true: it tells whether the program may go on, not that a lock is held.
    EXPECT_TRUE(InstanceLock(dir / "missing/morvane.lock").Acquired());
}

TEST(InstanceLock, DefaultPathIsInAFolderOfTheUsersOwn) {
    TempDir dir;
    const std::string own = dir.MakeDir("run");
    fs::permissions(own, fs::perms::owner_all);
    const std::string open = dir.MakeDir("open");
    fs::permissions(open, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    const std::string temp = dir.MakeDir("tmp");
    // The folder name ends in the effective user id, so user 1000 gets "morvane-1000" below
    // TMPDIR.
    const std::string inTemp = temp + "/morvane-" + std::to_string(geteuid());
    struct Case {
        const char* name;
        std::optional<std::string> runtime;
        std::string expected;
    };
    // The runtime folder is expected back only when it is absolute, exists and is closed to
    // others. The one with mode 0777, the missing one and the relative one each send the lock to
    // the folder below TMPDIR.
    const Case cases[] = {
        {"RuntimeFolder", own, own + "/morvane.lock"},
        {"NoRuntimeFolder", std::nullopt, inTemp + "/morvane.lock"},
        {"EmptyRuntimeFolder", "", inTemp + "/morvane.lock"},
        {"RuntimeFolderOthersMayEnter", open, inTemp + "/morvane.lock"},
        {"MissingRuntimeFolder", dir / "missing", inTemp + "/morvane.lock"},
        {"RelativeRuntimeFolder", "run", inTemp + "/morvane.lock"},
    };
    const ScopedEnv tmpdir("TMPDIR", temp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(InstanceLock::DefaultPath("morvane", dir / "settings"), c.expected);
    }
    // Nothing in the test makes this folder, so DefaultPath did, and later rows met it already
    // there. symlink_status does not follow links, so this is a real folder.
    EXPECT_EQ(fs::symlink_status(inTemp).type(), fs::file_type::directory);
    EXPECT_EQ(fs::status(inTemp).permissions(), fs::perms::owner_all);
}

// Another user who makes the folder first, or lets others in, or puts a link or a file at its
// name, can neither keep the program from starting nor learn of its lock: the folder is not
// used, the lock lies in the user's own settings folder instead, and a second copy is still
// refused.
TEST(InstanceLock, TemporaryFolderThatIsNotTheUsersOwnIsNeverUsed) {
    // This has to be the very name DefaultPath builds, or the planted entry would not be in its
    // way.
    const std::string name = "morvane-" + std::to_string(geteuid());
    struct Case {
        const char* name;
        std::function<void(const std::string& path, const TempDir& dir)> make;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"OthersMayEnter",
         [](const std::string& path, const TempDir&) {
             fs::create_directory(path);
             fs::permissions(path, fs::perms::all);
         }},
        {"LinkToAPrivateFolder",
         [](const std::string& path, const TempDir& dir) {
             // The target is private, so being a link is the one thing that can rule this entry
             // out.
             const std::string target = dir.MakeDir("private");
             fs::permissions(target, fs::perms::owner_all);
             fs::create_directory_symlink(target, path);
         }},
        {"File", [](const std::string& path, const TempDir&) { std::ofstream{path}; }},
        {"OtherOwner",
         [](const std::string& path, const TempDir&) {
             fs::create_directory(path);
             fs::permissions(path, fs::perms::owner_all);
             ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
         },
         true},
    };
    const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Giving a file to another user takes root, so the case is passed over for anyone else.
        if (c.needsRoot && geteuid() != 0)
            continue;
        TempDir dir;
        const std::string path = dir / name;
        c.make(path, dir);
        // Taken without following links, so that the link itself is compared afterwards, not its
        // target.
        const auto before = fs::symlink_status(path);
        const ScopedEnv tmpdir("TMPDIR", dir.Path());
        const std::string settings = dir / "settings";
        const std::string lockPath = InstanceLock::DefaultPath("morvane", settings);
        EXPECT_EQ(lockPath, settings + "/morvane.lock");
        // The settings folder did not exist before the call; DefaultPath made it, open to its
        // owner alone.
        EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_all);
        const InstanceLock first(lockPath);
        EXPECT_TRUE(first.Acquired());
        EXPECT_FALSE(InstanceLock(lockPath).Acquired());
        // The entry in the way is neither replaced nor given other permissions.
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        EXPECT_EQ(fs::symlink_status(path).permissions(), before.permissions());
    }
}

// A settings folder that others may write in is no place for the lock either: without a
// folder of the user's own, the program starts without one.
TEST(InstanceLock, SettingsFolderOthersMayWriteInIsNeverUsed) {
    TempDir dir;
    const std::string name = "morvane-" + std::to_string(geteuid());
    fs::create_directory(dir / name);
    fs::permissions(dir / name, fs::perms::all);
    const std::string shared = dir.MakeDir("shared");
    fs::permissions(shared, fs::perms::all);
    const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv tmpdir("TMPDIR", dir.Path());
    // The runtime variable is unset and the folder below TMPDIR is open to all, so the settings
    // argument is the last choice left. A shared folder and a relative path are both turned down.
    EXPECT_EQ(InstanceLock::DefaultPath("morvane", shared), "");
    EXPECT_EQ(InstanceLock::DefaultPath("morvane", "relative"), "");
}

}  // namespace
