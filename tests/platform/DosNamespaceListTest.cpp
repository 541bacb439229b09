/*
 * Checks the file, folder and drive lists that DOS-style specs give over a host folder. The
 * fixture fills C: with ordinary, hidden, linked and special entries, and D: shows the usb folder
 * inside it. Most tests pass a spec to ListFiles or ListFolders and compare names and order. The
 * later ones change the disk between two calls on the same dos_ object, so anything it remembers
 * from the first reading must not hide the change.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "platform/DosNamespace.h"
#include "platform/TwoDriveWorld.h"

namespace {

using Names = std::vector<std::string>;

// C: holds every kind of entry a listing must keep or leave out.
class DosList : public TwoDriveWorld {
protected:
    void SetUp() override {
        dir_.Write("Zeta.txt", "");
        dir_.Write("b.txt", "");
        dir_.Write("A.TXT", "");
        dir_.Write("c.doc", "");
        dir_.Write("README", "");
        dir_.Write(".hidden.txt", "");
        // On the host this is one name, but in a DOS path the backslash would split it, so
        // listings leave it out.
        dir_.Write("back\\slash.txt", "");
        // Read-only files belong in a listing, unlike the pipe and the dangling link below.
        ASSERT_EQ(chmod(dir_.Write("ro.txt", "").c_str(), 0444), 0);
        ASSERT_EQ(mkfifo((dir_ / "pipe.txt").c_str(), 0644), 0);
        ASSERT_EQ(symlink("b.txt", (dir_ / "link.txt").c_str()), 0);
        // The target does not exist, so the link leads to neither a file nor a folder.
        ASSERT_EQ(symlink("nowhere", (dir_ / "dead.txt").c_str()), 0);
        dir_.MakeDir("folder.txt");
        dir_.MakeDir("Sub/deeper");
        dir_.MakeDir("alpha");
        dir_.MakeDir(".git");
        dir_.MakeDir("usb/Card");
        // A link to a folder is listed among the folders, under the link's own name.
        ASSERT_EQ(symlink("Sub", (dir_ / "linkdir").c_str()), 0);
    }
};

TEST_F(DosList, DrivesAreLowerCaseLettersInBrackets) {
    EXPECT_EQ(dos_.ListDrives(), (Names{"[-c-]", "[-d-]"}));
}

// The pattern *.* also takes README, which has no dot. Links count as what they lead to, so
// link.txt is listed while dead.txt is not.
TEST_F(DosList, FilesAreOrdinaryAndReadOnlyFilesSortedIgnoringCase) {
    EXPECT_EQ(dos_.ListFiles("C:\\*.TXT"),
              (Names{"A.TXT", "b.txt", "link.txt", "ro.txt", "Zeta.txt"}));
    EXPECT_EQ(dos_.ListFiles("C:\\*.*"),
              (Names{"A.TXT", "b.txt", "c.doc", "link.txt", "README", "ro.txt", "Zeta.txt"}));
}

TEST_F(DosList, FoldersAreBracketedAndSortedIgnoringCase) {
    EXPECT_EQ(dos_.ListFolders("C:\\*.*"),
              (Names{"[alpha]", "[folder.txt]", "[linkdir]", "[Sub]", "[usb]"}));
    // The pattern is matched against the bare name; the brackets are added for display.
    EXPECT_EQ(dos_.ListFolders("C:\\*.TXT"), (Names{"[folder.txt]"}));
}

TEST_F(DosList, ParentEntryEverywhereButAtADrivesRoot) {
    struct Case {
        const char* name;
        const char* listing;
        Names expected;
    };
    const Case cases[] = {
        {"subfolder", "C:\\SUB\\*.*", {"[..]", "[deeper]"}},
        {"empty subfolder", "C:\\sub\\DEEPER\\*.*", {"[..]"}},
        {"back at the root through dot-dot",
         "C:\\SUB\\..\\alpha\\..\\*.*",
         {"[alpha]", "[folder.txt]", "[linkdir]", "[Sub]", "[usb]"}},
        {"a drive's root below another drive", "D:\\*.*", {"[Card]"}},
        {"the same folder seen from C:", "C:\\USB\\*.*", {"[..]", "[Card]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dos_.ListFolders(c.listing), c.expected);
    }
}

// The name has to match as a whole and lead to an ordinary file, so C:\B does not find b.txt. The
// same kinds of entry are left out as with a pattern.
TEST_F(DosList, ANameWithoutWildcardsListsThatOneFile) {
    struct Case {
        const char* name;
        const char* listing;
        Names expected;
    };
    const Case cases[] = {
        {"found ignoring case", "C:\\B.TXT", {"b.txt"}},
        {"exact name", "C:\\README", {"README"}},
        {"read-only file", "C:\\RO.TXT", {"ro.txt"}},
        {"link to a file", "C:\\LINK.TXT", {"link.txt"}},
        {"through dot-dot", "C:\\SUB\\..\\B.TXT", {"b.txt"}},
        {"missing", "C:\\MISSING.TXT", {}},
        {"a folder", "C:\\FOLDER.TXT", {}},
        {"a pipe", "C:\\PIPE.TXT", {}},
        {"a dangling link", "C:\\DEAD.TXT", {}},
        {"hidden", "C:\\.HIDDEN.TXT", {}},
        {"no name at all", "C:\\", {}},
        {"dot-dot as the name", "C:\\SUB\\..", {}},
        {"a prefix only", "C:\\B", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dos_.ListFiles(c.listing), c.expected);
    }
}

// Everything after the last backslash is the pattern: "ZET" followed by "*.*" becomes ZET*.*,
// which matches Zeta.txt.
TEST_F(DosList, AFolderTypedWithoutBackslashJoinsThePattern) {
    EXPECT_EQ(dos_.ListFiles("C:\\ZET*.*"), (Names{"Zeta.txt"}));
    EXPECT_EQ(dos_.ListFolders("C:\\SU*.*"), (Names{"[Sub]"}));
}

TEST_F(DosList, SpecsThatNameNoFolderListNothing) {
    // These fail for different reasons: a missing folder, a file used as a folder, an unmapped
    // drive, no drive or no backslash after it, an empty spec, and forward slashes, which the host
    // would take as separators.
    const char* const listings[] = {
        "C:\\MISSING\\*.*", "C:\\B.TXT\\*.*", "Q:\\*.*", "*.*", "C:*.*", "",
        "C:\\SUB/..\\*.*",  "D:\\../*.*",
    };
    for (const char* listing : listings) {
        SCOPED_TRACE(listing);
        EXPECT_EQ(dos_.ListFiles(listing), Names{});
        EXPECT_EQ(dos_.ListFolders(listing), Names{});
    }
}

// The folder above usb holds several .txt files, so an escape from D: would show up as names in
// the list.
TEST_F(DosList, ListingsStayInsideTheDrivesFolder) {
    EXPECT_EQ(dos_.ListFiles("D:\\../*.TXT"), Names{});
    EXPECT_EQ(dos_.ListFiles("D:\\..\\..\\*.TXT"), Names{});
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\../B.TXT"), Names{});
}

TEST_F(DosList, AFileCreatedAfterAListingIsListed) {
    // Reads Sub while it is still empty, so a reading kept from here would hide the files written
    // next.
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\*.*"), Names{});
    dir_.Write("Sub/New.txt", "");
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\*.*"), Names{"New.txt"});
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\NEW.TXT"), Names{"New.txt"});
    dir_.Write("Sub/Other.txt", "");
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\*.*"), (Names{"New.txt", "Other.txt"}));
}

TEST_F(DosList, ARemovedFileIsNoLongerListed) {
    EXPECT_EQ(dos_.ListFiles("C:\\ZETA.TXT"), Names{"Zeta.txt"});
    std::filesystem::remove(dir_ / "Zeta.txt");
    // Both ways of asking must notice the removal, the single name and the pattern.
    EXPECT_EQ(dos_.ListFiles("C:\\ZETA.TXT"), Names{});
    EXPECT_EQ(dos_.ListFiles("C:\\Z*"), Names{});
}

// An exact name wins. Without one, the first twin in byte order is taken: "READ.TXT" precedes
// "Read.txt" because E is 0x45 and e is 0x65. A pattern names no single file and lists both.
TEST_F(DosList, ANameWithCaseTwinsListsOnlyTheOneItResolvesTo) {
    dir_.Write("Sub/Read.txt", "");
    dir_.Write("Sub/READ.TXT", "");
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\Read.txt"), Names{"Read.txt"});
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\read.txt"), Names{"READ.TXT"});
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\read.*"), (Names{"READ.TXT", "Read.txt"}));
}

// Folder times advance by clock ticks, so a change right after a reading can leave the time as
// it was. Setting the time back by hand makes that happen on every kernel; a time the clock has
// not passed yet is as recent as a time can be.
TEST_F(DosList, AChangeThatKeepsTheFolderTimeIsSeenWhileThatTimeIsRecent) {
    timespec times[2]{};
    clock_gettime(CLOCK_REALTIME, &times[1]);
    // Puts the time one second ahead of the clock. Index 1 is the modification time; index 0, the
    // access time, is only filled to match.
    times[1].tv_sec += 1;
    times[0] = times[1];
    const std::string folder = dir_ / "Sub";
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\*.*"), Names{});

    dir_.Write("Sub/Late.txt", "");
    // Writing the file moved the folder's time, so it is set back to the value seen at the first
    // listing. Comparing times alone would then find no change.
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    EXPECT_EQ(dos_.ListFiles("C:\\SUB\\*.*"), Names{"Late.txt"});
    EXPECT_EQ(dos_.ToHost("C:\\SUB\\LATE.TXT"), dir_ / "Sub/Late.txt");
}

}  // namespace
