#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DosNamespace.h"
#include "platform/TwoDriveWorld.h"

namespace {

// Names that differ only in case, nested folders, and a file on D:.
class DosResolve : public TwoDriveWorld {
protected:
    // The twins need a host file system that tells upper from lower case; elsewhere each pair
    // would be one file.
    DosResolve() {
        dir_.Write("Read.txt", "");
        dir_.Write("READ.TXT", "");
        dir_.Write("aB.txt", "");
        dir_.Write("Ab.txt", "");
        dir_.Write("docs/Notes.txt", "");
        dir_.Write("Mixed/Inner/file.TXT", "");
        dir_.Write("usb/Card.txt", "");
    }
};

TEST_F(DosResolve, ResolvesEachComponentExactlyOrIgnoringCase) {
    struct Case {
        const char* name;
        const char* dosPath;
        std::string expected;  // relative to C:'s folder
    };
    // Components are taken from left to right. After NEWDIR, which does not exist, DOCS stays as
    // typed although docs exists at the root. Dot-dot drops the last component and does nothing at
    // the root, so ..\..\DOCS\..\..\READ.TXT leaves just READ.TXT. For AB.TXT, "Ab" wins over "aB"
    // because A is 0x41 and a is 0x61.
    const Case cases[] = {
        {"exact name wins over its case twin", "C:\\Read.txt", "Read.txt"},
        {"exact upper-case name", "C:\\READ.TXT", "READ.TXT"},
        {"no exact name: first twin in byte order", "C:\\read.txt", "READ.TXT"},
        {"byte order breaks the tie", "C:\\AB.TXT", "Ab.txt"},
        {"lower-case drive letter", "c:\\DOCS\\NOTES.TXT", "docs/Notes.txt"},
        {"every level ignores case", "C:\\MIXED\\INNER\\FILE.txt", "Mixed/Inner/file.TXT"},
        {"new last component kept as given", "C:\\DOCS\\New.Out", "docs/New.Out"},
        {"below a new folder nothing is matched", "C:\\NEWDIR\\DOCS\\x", "NEWDIR/DOCS/x"},
        {"doubled backslashes", "C:\\\\DOCS\\\\\\NOTES.TXT", "docs/Notes.txt"},
        {"trailing backslash", "C:\\DOCS\\", "docs"},
        {"dot components", "C:\\.\\DOCS\\.\\NOTES.TXT", "docs/Notes.txt"},
        {"dot-dot goes back one component", "C:\\DOCS\\..\\MIXED", "Mixed"},
        {"dot-dot after a new folder", "C:\\NEW\\..\\DOCS", "docs"},
        {"dot-dot stops at the drive's folder", "C:\\..\\..\\DOCS\\..\\..\\READ.TXT", "READ.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dos_.ToHost(c.dosPath), dir_ / c.expected);
    }
}

TEST_F(DosResolve, DriveRootIsItsHostFolder) {
    EXPECT_EQ(dos_.ToHost("C:\\"), dir_.Path());
    EXPECT_EQ(dos_.ToHost("D:\\"), dir_ / "usb");
    EXPECT_EQ(dos_.ToHost("d:\\card.TXT"), dir_ / "usb/Card.txt");
}

// READ.TXT exists in the folder above usb, but the result must be the path inside usb, even though
// no such file is there.
TEST_F(DosResolve, DotDotNeverLeavesTheDrivesFolder) {
    EXPECT_EQ(dos_.ToHost("D:\\..\\READ.TXT"), dir_ / "usb/READ.TXT");
    EXPECT_EQ(dos_.ToHost("D:\\..\\..\\.."), dir_ / "usb");
}

TEST_F(DosResolve, RefusesPathsItCannotResolveSafely) {
    // A forward slash is an ordinary byte to the DOS splitting but a separator to the host, so
    // "DOCS/.." would be one component here and two there. Such paths are refused, not converted.
    const char* const paths[] = {
        "",
        "READ.TXT",
        "C:",
        "C:READ.TXT",
        "C:/READ.TXT",
        "Q:\\READ.TXT",
        "1:\\READ.TXT",
        "C:\\DOCS/..\\..\\x",
        "D:\\../READ.TXT",
        "C:\\a/b",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(dos_.ToHost(path), "");
    }
    std::string withNul = "C:\\READ.TXT";
    // Appended as a character, because a literal would end at the NUL. Host calls would stop there
    // too and see a shorter path than the one resolved.
    withNul += '\0';
    withNul += "\\..\\x";
    EXPECT_EQ(dos_.ToHost(withNul), "");
}

TEST_F(DosResolve, ACaseTwinCreatedAfterAReadingIsFound) {
    // Nothing matches yet, so the name comes back as typed; after the file is written, the same
    // path must give the spelling on disk.
    EXPECT_EQ(dos_.ToHost("C:\\DOCS\\LATER.TXT"), dir_ / "docs/LATER.TXT");
    dir_.Write("docs/Later.txt", "");
    EXPECT_EQ(dos_.ToHost("C:\\DOCS\\LATER.TXT"), dir_ / "docs/Later.txt");
}

// The parent is deleted and made again with its child in other case, so what was read from the old
// folder no longer holds.
TEST_F(DosResolve, AFolderReplacedUnderItsNameIsReadAgain) {
    EXPECT_EQ(dos_.ToHost("C:\\MIXED\\INNER"), dir_ / "Mixed/Inner");
    std::filesystem::remove_all(dir_ / "Mixed");
    dir_.Write("Mixed/INNER/x", "");
    EXPECT_EQ(dos_.ToHost("C:\\MIXED\\inner"), dir_ / "Mixed/INNER");
}

// AB itself never exists, so each call picks the first twin in byte order. That is "aB" over "ab"
// (0x42 before 0x62), then "Ab" once it appears, and "ab" again when the other two are gone. CD
// has no twin and stays as typed.
TEST_F(DosResolve, TwinsCreatedInALargeFolderAfterItsReadingAreFoundInByteOrder) {
    for (int i = 0; i < 64; ++i)
        dir_.Write("big/file" + std::to_string(i), "");
    EXPECT_EQ(dos_.ToHost("C:\\BIG\\AB"), dir_ / "big/AB");
    dir_.Write("big/ab", "");
    dir_.Write("big/aB", "");
    EXPECT_EQ(dos_.ToHost("C:\\BIG\\AB"), dir_ / "big/aB");
    dir_.Write("big/Ab", "");
    EXPECT_EQ(dos_.ToHost("C:\\BIG\\AB"), dir_ / "big/Ab");
    std::filesystem::remove(dir_ / "big/Ab");
    std::filesystem::remove(dir_ / "big/aB");
    EXPECT_EQ(dos_.ToHost("C:\\BIG\\AB"), dir_ / "big/ab");
    EXPECT_EQ(dos_.ToHost("C:\\BIG\\CD"), dir_ / "big/CD");
}

// The second round comes back to each folder after the nineteen others were resolved, so a reading
// dropped or replaced in between must not give a wrong name.
TEST_F(DosResolve, ManyFoldersResolveRightWhileTheCacheTurnsOver) {
    for (int i = 0; i < 20; ++i)
        dir_.Write("many/Folder" + std::to_string(i) + "/Name.txt", "");
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            const std::string folder = "many/Folder" + std::to_string(i);
            EXPECT_EQ(dos_.ToHost("C:\\MANY\\FOLDER" + std::to_string(i) + "\\NAME.TXT"),
                      dir_ / (folder + "/Name.txt"));
        }
    }
}

// Host paths seen through the default map plus D: on a temporary folder.
class DosSpelling : public ::testing::Test {
protected:
    // Drives() uses dir_ during initialisation, so dir_ has to be declared before dos_.
    DosSpelling() : dos_(Drives()), working_(std::filesystem::current_path()) {
        dir_.MakeDir("Mixed/Inner");
    }
    // The working folder belongs to the whole process, so later tests need it restored. This body
    // runs before dir_ is destroyed.
    ~DosSpelling() override { std::filesystem::current_path(working_); }

    DriveMap Drives() const {
        DriveMap drives;
        drives.Set('D', dir_.Path());
        return drives;
    }

    TempDir dir_;
    DosNamespace dos_;
    std::filesystem::path working_;
};

// The default C: on "/" also covers the temporary folder, but D: is the closer match and wins. A
// trailing slash is dropped, except that a drive's root keeps its backslash.
TEST_F(DosSpelling, SpellsHostPathsAsTheHostDoes) {
    EXPECT_EQ(dos_.ToDos("/"), "C:\\");
    EXPECT_EQ(dos_.ToDos("/usr/share"), "C:\\usr\\share");
    EXPECT_EQ(dos_.ToDos(dir_.Path()), "D:\\");
    EXPECT_EQ(dos_.ToDos(dir_ / "Mixed/Inner/"), "D:\\Mixed\\Inner");
}

TEST_F(DosSpelling, RelativePathsCountFromTheWorkingFolder) {
    std::filesystem::current_path(dir_ / "Mixed");
    EXPECT_EQ(dos_.ToDos("Inner/a.txt"), "D:\\Mixed\\Inner\\a.txt");
}

TEST_F(DosSpelling, CurrentFolderIsTheWorkingFolderThroughTheMap) {
    std::filesystem::current_path(dir_ / "Mixed/Inner");
    EXPECT_EQ(dos_.CurrentFolder(), "D:\\Mixed\\Inner");
    std::filesystem::current_path(dir_.Path());
    EXPECT_EQ(dos_.CurrentFolder(), "D:\\");
    std::filesystem::current_path("/");
    EXPECT_EQ(dos_.CurrentFolder(), "C:\\");
}

TEST_F(DosSpelling, CurrentFolderOutsideEveryDriveIsTheFirstRoot) {
    DriveMap drives;
    drives.Set('C', dir_ / "Mixed/Inner");
    const DosNamespace dos(drives);
    std::filesystem::current_path(dir_.Path());
    EXPECT_EQ(dos.ToDos(dir_.Path()), "");
    EXPECT_EQ(dos.CurrentFolder(), "C:\\");
}

TEST_F(DosSpelling, SpellingResolvesBackToTheSameHostPath) {
    const std::string host = dir_ / "Mixed/Inner";
    EXPECT_EQ(dos_.ToHost(dos_.ToDos(host)), host);
}

}  // namespace
