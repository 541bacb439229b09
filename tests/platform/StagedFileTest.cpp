#include "platform/StagedFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/TemporaryFiles.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

struct WayCase : NamedCase<WayCase> {
    bool unnamedFiles;
};

const WayCase kWays[] = {{"Unnamed", true}, {"HiddenName", false}};

class StagedFileWays : public testing::TestWithParam<WayCase> {
protected:
    StagedFileWays() { faults_.unnamedFiles = GetParam().unnamedFiles; }

    // A staged file for A.TXT holding "text", complete but not placed.
    void Stage(StagedFile& file) {
        ASSERT_TRUE(file.Create(dir_.Path(), "A.TXT", 0644, dir_ / "A.TXT")) << errno;
        file.Writer().Write("text\n");
        file.Finish();
    }

    TempDir dir_;
    FaultyFileSystem faults_;
};

// Until it is placed, the file has no name, or a hidden one that nobody could have guessed.
TEST_P(StagedFileWays, HasNoFinalNameUntilPlaced) {
    StagedFile file;
    Stage(file);
    const std::set<std::string> staged = FolderNames(dir_.Path());
    if (GetParam().unnamedFiles) {
        EXPECT_TRUE(staged.empty());
    } else {
        ASSERT_EQ(staged.size(), 1u);
        const std::string& name = *staged.begin();
        const std::string prefix = ".A.TXT.morvane-";
        EXPECT_TRUE(name.starts_with(prefix) && name.size() == prefix.size() + 16 &&
                    name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos)
            << name;
    }
    ASSERT_TRUE(file.Place(dir_ / "A.TXT", StagedFile::Placement::NewName));
    EXPECT_EQ(FolderNames(dir_.Path()), (std::set<std::string>{"A.TXT"}));
    EXPECT_EQ(ReadBytes(dir_ / "A.TXT"), "text\r\n");
}

// A new name is taken only while nothing holds it; the file stays staged for another name.
TEST_P(StagedFileWays, TakenNewNameIsRefusedAndAnotherTaken) {
    dir_.Write("A.TXT", "another program's");
    StagedFile file;
    Stage(file);
    EXPECT_FALSE(file.Place(dir_ / "A.TXT", StagedFile::Placement::NewName));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadBytes(dir_ / "A.TXT"), "another program's");
    ASSERT_TRUE(file.Place(dir_ / "A.000", StagedFile::Placement::NewName));
    EXPECT_EQ(FolderNames(dir_.Path()), (std::set<std::string>{"A.000", "A.TXT"}));
}

// Replacing takes the entry's place: a link there is replaced, never written through, and no
// hidden name stays behind.
TEST_P(StagedFileWays, ReplacesTheEntryNotWhatALinkPointsTo) {
    const std::string target = dir_.Write("elsewhere", "kept");
    std::filesystem::create_symlink(target, dir_ / "A.TXT");
    StagedFile file;
    Stage(file);
    ASSERT_TRUE(file.Place(dir_ / "A.TXT", StagedFile::Placement::ReplaceEntry));
    EXPECT_EQ(ReadBytes(target), "kept");
    EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "A.TXT"));
    EXPECT_EQ(ReadBytes(dir_ / "A.TXT"), "text\r\n");
    EXPECT_EQ(FolderNames(dir_.Path()), (std::set<std::string>{"A.TXT", "elsewhere"}));
}

// A file discarded, or never finished, leaves nothing.
TEST_P(StagedFileWays, DiscardedFileLeavesNothing) {
    {
        StagedFile file;
        Stage(file);
    }
    EXPECT_TRUE(FolderNames(dir_.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, StagedFileWays, testing::ValuesIn(kWays), CaseName());

// Names planted in the old, predictable pattern, or any number of others, cannot stop it.
TEST(StagedFile, PlantedNamesCannotStopIt) {
    TempDir dir;
    for (int n = 0; n < 1200; ++n)
        dir.Write(".A.TXT.morvane-" + std::to_string(::getpid()) + "-" + std::to_string(n), "");
    FaultyFileSystem faults;
    faults.unnamedFiles = false;
    StagedFile file;
    ASSERT_TRUE(file.Create(dir.Path(), "A.TXT", 0644, dir / "A.TXT"));
    file.Finish();
    EXPECT_TRUE(file.Place(dir / "A.TXT", StagedFile::Placement::NewName));
}

// A stop signal that comes the moment the hidden file exists removes it: it was registered
// for removal before it was made.
TEST(StagedFileDeathTest, StopSignalRightAfterTheHiddenFileIsMadeLeavesNothing) {
    TempDir dir;
    EXPECT_EXIT(
        {
            temporary_files::InstallSignalCleanup();
            FaultyFileSystem faults;
            faults.unnamedFiles = false;
            faults.onOpened = [](const std::string&) { ::raise(SIGTERM); };
            StagedFile file;
            file.Create(dir.Path(), "A.TXT", 0644, dir / "A.TXT");
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(FolderNames(dir.Path()).empty());
}

// Even kill -9 halfway through writing leaves no file where unnamed files exist.
TEST(StagedFileDeathTest, KillWhileWritingLeavesNothing) {
    TempDir dir;
    EXPECT_EXIT(
        {
            FaultyFileSystem faults;
            faults.onWrite = [] { ::raise(SIGKILL); };
            StagedFile file;
            file.Create(dir.Path(), "A.TXT", 0644, dir / "A.TXT");
            file.Writer().Write(std::string(200000, 'x'));
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(FolderNames(dir.Path()).empty());
}

}  // namespace
