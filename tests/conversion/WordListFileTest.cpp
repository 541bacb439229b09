/*
 * Checks how the word list file is loaded, saved and added to, down to its exact bytes. Load and
 * Read turn lines into entries, Save writes entries back, and Add puts new words into the user's
 * own list, starting from the default one. The failing saves expect an exception and whatever
 * stood at the path left as it was. Tests build their files in a fresh TempDir, so none depends on
 * another.
 */
#include "conversion/WordListFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::string>;

// Names in the folder besides the list: a failed or finished save leaves no temporary file.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

struct LoadCase : NamedCase<LoadCase> {
    std::string bytes;
    Entries expected;
};

class WordListLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(WordListLoad, GivesOneEntryPerLineOrPiece) {
    TempDir dir;
    const std::string path = dir.Write("MORVANE.lst", GetParam().bytes);
    EXPECT_EQ(WordListFile::Load(path), GetParam().expected);
}

// Longer than one piece: these 300 bytes load as entries of 254 and 46 bytes.
const std::string k300(300, 'x');
// The second byte of the first character is 0x5C, a backslash in ASCII, and must come through
// unchanged.
const std::string kSjisSocio = "\x83\x5c\x81\x5b\x83\x56\x83\x49-";  // ソーシオ- in Shift-JIS

// LF ends a line and a CR is dropped only right before it, so "a\r-\r\n" keeps its first CR. An LF
// at the very end adds no empty entry, and a last line without one still counts. Byte 0x1A ends
// the list, so the "b-" after it is not loaded; that literal is split because b is a hex digit and
// would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordListLoad,
    testing::Values(
        LoadCase{"CrLfLines", "beta-\r\nZeta-\r\nalpha-\r\n", {"beta-", "Zeta-", "alpha-"}},
        LoadCase{"EmptyLineGivesEmptyEntry", "a-\r\n\r\nb-\r\n", {"a-", "", "b-"}},
        LoadCase{"LastLineWithoutLineEnd", "a-\r\nb-", {"a-", "b-"}},
        LoadCase{"BareLfEndsALine", "a-\nb-\n", {"a-", "b-"}},
        LoadCase{"LoneCrIsAByte", "a\r-\r\n", {"a\r-"}},
        LoadCase{"BlanksKept", " socio- \r\n", {" socio- "}},
        LoadCase{"LongLineInPieces", k300 + "\r\n", {k300.substr(0, 254), k300.substr(254)}},
        LoadCase{"CtrlZEndsTheList",
                 "a-\r\n\x1a"
                 "b-\r\n",
                 {"a-"}},
        LoadCase{"ShiftJisBytesKept", kSjisSocio + "\r\n", {kSjisSocio}},
        LoadCase{"EmptyFile", "", {}}),
    CaseName());

// Having no list yet is a normal state, even when its folder is missing too, so neither case
// throws.
TEST(WordListFile, MissingFileLoadsEmpty) {
    TempDir dir;
    EXPECT_TRUE(WordListFile::Load(dir / "MORVANE.lst").empty());
    EXPECT_TRUE(WordListFile::Load(dir / "nofolder/MORVANE.lst").empty());
}

// Unlike a missing file, a folder under the list's name must be reported, or it would pass for an
// empty list.
TEST(WordListFile, FolderInPlaceOfTheFileIsAnError) {
    TempDir dir;
    EXPECT_THROW(WordListFile::Load(dir.MakeDir("MORVANE.lst")), std::system_error);
}

// The dialog opens with an empty list and keeps it from replacing what it could not read.
TEST(WordListFile, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempDir dir;
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        SCOPED_TRACE(c.name);
        // The old entry shows that Read clears what it was given even when it refuses the path.
        // Read returns the reason, while Load throws for the same path.
        Entries entries = {"old-"};
        EXPECT_EQ(WordListFile::Read(c.path, entries).message(), c.reason);
        EXPECT_TRUE(entries.empty());
        EXPECT_THROW(WordListFile::Load(c.path), std::system_error);
    }
}

TEST(WordListFile, SaveWritesEachEntryWithCrLf) {
    TempDir dir;
    const std::string path = dir.Write("MORVANE.lst", "old-\r\nwords-\r\n");
    // An empty entry becomes a bare CR LF and the blanks around "b c" stay, which is the form that
    // Load reads back.
    WordListFile::Save(path, {"alpha-", "", " b c ", kSjisSocio});
    EXPECT_EQ(ReadBytes(path), "alpha-\r\n\r\n b c \r\n" + kSjisSocio + "\r\n");
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"MORVANE.lst"});
}

TEST(WordListFile, EmptyListSavesAnEmptyFile) {
    TempDir dir;
    const std::string path = dir / "MORVANE.lst";
    WordListFile::Save(path, {});
    // ReadBytes gives "<missing>" for a file that is not there, so an empty result means that the
    // file was made.
    EXPECT_EQ(ReadBytes(path), "");
}

// A new file put in the old one's place would come with its own permissions, so the old ones, here
// 0640, must be carried over.
TEST(WordListFile, SaveKeepsThePermissionsOfTheOldList) {
    TempDir dir;
    const std::string path = dir.Write("MORVANE.lst", "a-\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WordListFile::Save(path, {"b-"});
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The link is relative, so its target counts from the link's folder and not from the working
// directory. The new text has to reach the target; replacing the link would leave the real list
// with its old words.
TEST(WordListFile, SaveThroughALinkKeepsTheLink) {
    TempDir dir;
    const std::string target = dir.Write("lists/words.lst", "a-\r\n");
    const std::string link = dir / "MORVANE.lst";
    fs::create_symlink("lists/words.lst", link);
    WordListFile::Save(link, {"b-"});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "b-\r\n");
}

// The two links point at each other and never reach a file, so Save has to give up and leave them
// in place.
TEST(WordListFile, LinkLoopIsAnError) {
    TempDir dir;
    const std::string path = dir / "MORVANE.lst";
    fs::create_symlink("other.lst", path);
    fs::create_symlink("MORVANE.lst", dir / "other.lst");
    EXPECT_THROW(WordListFile::Save(path, {"a-"}), std::system_error);
    EXPECT_TRUE(fs::is_symlink(path));
}

TEST(WordListFile, FolderInPlaceOfTheFileIsNotReplaced) {
    TempDir dir;
    const std::string path = dir.MakeDir("MORVANE.lst");
    EXPECT_THROW(WordListFile::Save(path, {"a-"}), std::system_error);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"MORVANE.lst"});
}

TEST(WordListFile, FailedWriteLeavesTheOldListWhole) {
    TempDir dir;
    const std::string old = "old-\r\nwords-\r\n";
    const std::string path = dir.Write("MORVANE.lst", old);
    {
        // Each entry takes 12 bytes and a CR LF, 1,400 bytes in all, far more than the 8 that are
        // left. The block ends the faulty file system before the checks below read the folder, and
        // within it the name fs hides the namespace alias.
        FaultyFileSystem fs;
        fs.spaceLeft = 8;
        EXPECT_THROW(WordListFile::Save(path, Entries(100, "a-long-word-")), std::system_error);
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"MORVANE.lst"});
}

// Replacing a file by renaming needs write access to its folder only, which is given here, so Save
// itself has to respect the list's read-only mark. Root is not held back by permission bits, hence
// the skip.
TEST(WordListFile, ReadOnlyListIsLeftAlone) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    TempDir dir;
    const std::string path = dir.Write("MORVANE.lst", "a-\r\n");
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_THROW(WordListFile::Save(path, {"b-"}), std::system_error);
    EXPECT_EQ(ReadBytes(path), "a-\r\n");
}

// Here the list may be written but nothing can be created beside it; the save must fail with the
// old text still in place.
TEST(WordListFile, ReadOnlyFolderIsAnError) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempDir dir;
    const std::string folder = dir.MakeDir("bin");
    const std::string path = dir.Write("bin/MORVANE.lst", "a-\r\n");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WordListFile::Save(path, {"b-"}), std::system_error);
    EXPECT_EQ(ReadBytes(path), "a-\r\n");
}

}  // namespace

namespace {

struct AddCase : NamedCase<AddCase> {
    std::string before;  // the default list; the user's own is not there yet
    std::vector<std::string> words;
    std::vector<std::string> added;
    std::string after;  // the user's list
};

// clang-format off
const AddCase kAddCases[] = {
    {"IntoItsPlace", "beta-\r\nZeta-\r\nalpha-\r\n", {"non-"}, {"non-"},
     "alpha-\r\nbeta-\r\nnon-\r\nZeta-\r\n"},
    {"SeveralAtOnce", "m-\r\n", {"z-", "a-"}, {"z-", "a-"}, "a-\r\nm-\r\nz-\r\n"},
    {"ListedInOtherCaseIsNotAdded", "Socio-\r\n", {"socio-", "co-"}, {"co-"},
     "co-\r\nSocio-\r\n"},
    {"NothingNewWritesNothing", "non-\r\n", {"NON-"}, {}, "<missing>"},
    {"IntoNoListAtAll", "<none>", {"self-"}, {"self-"}, "self-\r\n"},
};
// clang-format on

class WordListAdd : public testing::TestWithParam<AddCase> {};

// The folder "own" does not exist yet, so Add has to create it. The file gets the default list and
// the new words sorted without regard to case: beta-, Zeta-, alpha- and the new non- become
// alpha-, beta-, non-, Zeta-. The returned words keep the order they were given in, so z- comes
// before a- there.
TEST_P(WordListAdd, PutsTheWordsWhereTheOptionsDialogWould) {
    const AddCase& c = GetParam();
    TempDir temp;
    const std::string installed =
        c.before == "<none>" ? temp / "none.lst" : temp.Write("default.lst", c.before);
    const std::string own = temp / "own/morvane.lst";
    EXPECT_EQ(WordListFile::Add(installed, own, c.words), c.added);
    EXPECT_EQ(ReadBytes(own), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, WordListAdd, testing::ValuesIn(kAddCases), CaseName());

}  // namespace
