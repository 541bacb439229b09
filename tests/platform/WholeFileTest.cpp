#include "platform/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/FileRefusal.h"
#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(WholeFile, ReadsARegularFileUpToTheLimit) {
    TempDir dir;
    const std::string path = dir.Write("full", "");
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
        std::string bytes = "old";
        EXPECT_EQ(ReadWholeFile(c.path, bytes).message(), c.reason);
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(CheckWholeFile(c.path).message(), c.reason);
    }
}

TEST(WholeFile, UpdateLeavesAPipeOrAFolderAtTheNameAlone) {
    TempDir dir;
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        if (c.path.starts_with("/dev/"))
            continue;
        SCOPED_TRACE(c.name);
        const auto before = fs::symlink_status(c.path).type();
        const std::string link = dir / (std::string(c.name) + ".link");
        fs::create_symlink(c.path, link);
        for (const std::string& path : {c.path, link}) {
            bool changed = false;
            const std::error_code error = UpdateWholeFile(path, [&](const std::string&) {
                changed = true;
                return std::string("new");
            });
            EXPECT_EQ(error.message(), c.reason);
            EXPECT_FALSE(changed);
            EXPECT_EQ(fs::symlink_status(c.path).type(), before);
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 6)
        << "no temporary file is left";
}

TEST(WholeFile, UpdateSeesTheOldBytesAndCanLeaveThemAlone) {
    TempDir dir;
    const std::string path = dir.Write("settings.ini", "old");
    std::string seen;
    EXPECT_FALSE(UpdateWholeFile(path, [&](const std::string& old) {
        seen = old;
        return std::optional<std::string>();
    }));
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_FALSE(UpdateWholeFile(path, [](const std::string& old) { return old + " and new"; }));
    EXPECT_EQ(ReadBytes(path), "old and new");
}

}  // namespace
