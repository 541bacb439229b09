/*
 * Reads, checks, updates and replaces files as one piece, and compares the returned error, the
 * bytes and the folder's entries. An error that tests false means success, so EXPECT_FALSE around
 * a call expects it to work. Ordinary cases use real files in a TempDir; failures of the disk,
 * rename, lock, link or mkdir come from the hooks of a FaultyFileSystem. After a refused or failed
 * write the tests look for the old content and for entries left behind.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/FileRefusal.h"
#include "support/FaultyFileSystem.h"
#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(WholeFile, ReadsARegularFileUpToTheLimit) {
    TempDir dir;
    const std::string path = dir.Write("full", "");
    // truncate gives the file exactly kMaxWholeFile bytes without writing them; a file of just the
    // limit is still accepted.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMaxWholeFile)), 0);
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes.size(), kMaxWholeFile);
    EXPECT_FALSE(CheckWholeFile(path));
}

TEST(WholeFile, MissingFileIsNoSuchFile) {
    TempDir dir;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(dir / "missing", bytes), std::errc::no_such_file_or_directory);
    EXPECT_EQ(CheckWholeFile(dir / "missing"), std::errc::no_such_file_or_directory);
}

// None of these may wait, loop or fill the memory; each is refused with its reason, and a
// write leaves it as it was.
TEST(WholeFile, RefusesWhatIsNoRegularFileOfASaneSize) {
    TempDir dir;
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        SCOPED_TRACE(c.name);
        // The string starts out filled, so the check below shows that a refused read empties it
        // and leaves no stale bytes to the caller.
        std::string bytes = "old";
        EXPECT_EQ(ReadWholeFile(c.path, bytes).message(), c.reason);
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(CheckWholeFile(c.path).message(), c.reason);
    }
}

TEST(WholeFile, UpdateLeavesAPipeOrAFolderAtTheNameAlone) {
    TempDir dir;
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        // Paths below /dev/ lie outside the temporary folder and are not handed to a function that
        // writes.
        if (c.path.starts_with("/dev/"))
            continue;
        SCOPED_TRACE(c.name);
        const auto before = fs::symlink_status(c.path).type();
        const std::string link = dir / (std::string(c.name) + ".link");
        fs::create_symlink(c.path, link);
        // The refusal must be the same at the name itself and through a link to it.
        for (const std::string& path : {c.path, link}) {
            bool changed = false;
            // The callback must not run at all: the entry is refused before new content is asked
            // for.
            const std::error_code error = UpdateWholeFile(path, [&](const std::string&) {
                changed = true;
                return std::string("new");
            });
            EXPECT_EQ(error.message(), c.reason);
            EXPECT_FALSE(changed);
            EXPECT_EQ(fs::symlink_status(c.path).type(), before);
        }
    }
    // The six are what MakeNotAFiles put in the folder and one link for each case tried; a
    // temporary file left behind would be a seventh.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 6)
        << "no temporary file is left";
}

TEST(WholeFile, UpdateSeesTheOldBytesAndCanLeaveThemAlone) {
    TempDir dir;
    const std::string path = dir.Write("settings.ini", "old");
    std::string seen;
    EXPECT_FALSE(UpdateWholeFile(path, [&](const std::string& old) {
        seen = old;
        // An empty optional means that the file stays as it is, and the update still counts as a
        // success.
        return std::optional<std::string>();
    }));
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_FALSE(UpdateWholeFile(path, [](const std::string& old) { return old + " and new"; }));
    EXPECT_EQ(ReadBytes(path), "old and new");
}

TEST(WholeFile, FailedRewriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* name;
        std::function<void(FaultyFileSystem&)> fault;
        std::errc expected;
    };
    // The new text has 21 bytes, so a space of 3 runs out before it is written. EIO from readlink
    // has to be reported, unlike EINVAL, by which readlink says that a name is no link.
    const Case cases[] = {
        {"FullDisk", [](FaultyFileSystem& fs) { fs.spaceLeft = 3; }, std::errc::no_space_on_device},
        {"FailingRename",
         [](FaultyFileSystem& fs) { fs.renameFault = [](auto&, auto&) { return EIO; }; },
         std::errc::io_error},
        {"FailingLock", [](FaultyFileSystem& fs) { fs.flockError = ENOLCK; },
         std::errc::no_lock_available},
        {"UnreadableLink",
         [](FaultyFileSystem& fs) { fs.readlinkFault = [](auto&) { return EIO; }; },
         std::errc::io_error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("settings.ini", "[Default]\r\nExt=.OLD\r\n");
        // This object hides the namespace alias fs for plain uses, but fs:: below still means
        // std::filesystem, since a name before :: is looked up among namespaces and types only. It
        // is made after dir.Write, so the faults do not touch the preparation.
        FaultyFileSystem fs;
        c.fault(fs);
        EXPECT_EQ(ReplaceWholeFile(path, "[Default]\r\nExt=.NEW\r\n"), c.expected);
        EXPECT_EQ(ReadBytes(path), "[Default]\r\nExt=.OLD\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    }
}

// A file whose folder is missing and cannot be made is refused for the folder's reason, not
// for the missing file's.
TEST(WholeFile, FolderThatCannotBeMadeGivesItsReason) {
    TempDir dir;
    const std::string folder = dir / "new";
    const std::string path = folder + "/settings.ini";
    FaultyFileSystem fs;
    // Returning 0 lets the real mkdir go on; only the folder under test gets EACCES.
    fs.mkdirFault = [&](const std::string& made) { return made == folder ? EACCES : 0; };
    EXPECT_EQ(ReplaceWholeFile(path, "[Default]\r\n"), std::errc::permission_denied);
    EXPECT_FALSE(fs::exists(folder));
}

// At the moment of the rename the old file is still locked: a second writer waits until the
// new file has its name, then finds that the file it locked is no longer the one named.
TEST(WholeFile, LockIsHeldUntilTheNewFileHasItsName) {
    TempDir dir;
    const std::string path = dir.Write("settings.ini", "old");
    FaultyFileSystem fs;
    // Three outcomes are kept apart: -1 if no rename came, 0 if the file was free, 1 if it was
    // locked.
    int lockedAtRename = -1;
    fs.renameFault = [&](const std::string&, const std::string&) {
        // An flock lock belongs to the open file, so a second open in the same process conflicts
        // with the first. LOCK_NB is needed because the holder is waiting for this callback to
        // return, and a blocking call would hang the test.
        const int other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        lockedAtRename = ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(other);
        return 0;
    };
    EXPECT_FALSE(ReplaceWholeFile(path, "new"));
    EXPECT_EQ(lockedAtRename, 1);
    EXPECT_EQ(ReadBytes(path), "new");
}

}  // namespace
