/*
 * Checks reading and writing of INI settings files: lookups with fallbacks, conversion to
 * integers, and writes that change one value and leave the other bytes alone. The read and write
 * tables pair a file's bytes with a request and the expected outcome, and a parameterised test
 * plays each row in a fresh temporary folder. The later tests cover what surrounds a write:
 * permissions, links, missing folders, failures and two writers at once. Many of them also list
 * the folder afterwards, because a leftover helper file would not show in the settings file's own
 * bytes.
 */
#include "platform/ProfileFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Sorted because a directory iterator promises no order. Names with a leading dot are included, so
// a hidden leftover shows up as well.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The first text of each row initialises the NamedCase base; the others fill these fields in
// order.
struct ReadCase : NamedCase<ReadCase> {
    std::string file;
    std::string section;
    std::string key;
    std::string expected;  // "<fallback>" when the key is missing
};

class ProfileReadString : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadString, FindsTheValue) {
    TempDir dir;
    const ReadCase& c = GetParam();
    ProfileFile file(dir.Write("MORVANE.INI", c.file));
    // No row stores the text "<fallback>", so it tells a missing key from one whose stored value
    // is empty.
    EXPECT_EQ(file.ReadString(c.section, c.key, "<fallback>"), c.expected);
}

// The search ends with the first section that matches ignoring case, so Ext under a later
// [DEFAULT] is not found. A lone "[" opens a section too and thereby takes Ext=.b away from
// Default, whereas a junk line leaves the section open. A CR without LF ends no line, so
// "[Default]\rExt=.cr" contains no key line. The 0x5C byte after 0x83 equals a backslash and must
// come back unchanged. The s suffix keeps the text after an embedded NUL, which a plain literal
// would lose. Of 300 characters the reader returns 259.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadString,
    testing::Values(
        ReadCase{"Plain", "[Default]\r\nExt=.doc\r\n", "Default", "Ext", ".doc"},
        ReadCase{"KeyCase", "[Default]\r\next=.doc\r\n", "Default", "EXT", ".doc"},
        ReadCase{"MissingSection", "[Other]\r\nExt=.doc\r\n", "Default", "Ext", "<fallback>"},
        ReadCase{"MissingKey", "[Default]\r\nDelAll=1\r\n", "Default", "Ext", "<fallback>"},
        ReadCase{"EmptyFile", "", "Default", "Ext", "<fallback>"},
        ReadCase{"EmptyValueIsNotMissing", "[Default]\r\nColumn=\r\n", "Default", "Column", ""},
        ReadCase{"BlanksTrimmed", "[Default]\r\n \t Ext  =  .t x t \t\r\n", "Default", "Ext",
                 ".t x t"},
        ReadCase{"SpacedHeader", "  [ Default ]  \r\nExt=.a\r\n", "Default", "Ext", ".a"},
        ReadCase{"LfLineEnds", "[Default]\nExt=.lf\n", "Default", "Ext", ".lf"},
        ReadCase{"NoFinalLineEnd", "[Default]\r\nExt=.end", "Default", "Ext", ".end"},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[Default]\r\nExt=.bom\r\n", "Default", "Ext",
                 ".bom"},
        ReadCase{"KeyInAnotherSection", "[Other]\r\nExt=.o\r\n[Default]\r\nA=1\r\n", "Default",
                 "Ext", "<fallback>"},
        ReadCase{"KeyBeforeAnySection", "Ext=.x\r\n[Default]\r\n", "Default", "Ext", "<fallback>"},
        ReadCase{"CommentIsNoKey", "[Default]\r\n;Ext=.c\r\n", "Default", "Ext", "<fallback>"},
        ReadCase{"BareBracketStartsASection", "[Default]\r\njunk\r\n[\r\nExt=.b\r\n", "Default",
                 "Ext", "<fallback>"},
        ReadCase{"JunkBeforeKey", "[Default]\r\njunk line\r\nExt=.b\r\n", "Default", "Ext", ".b"},
        ReadCase{"FirstKeyWins", "[Default]\r\nExt=.1\r\nEXT=.2\r\n", "Default", "Ext", ".1"},
        ReadCase{"FirstSectionWins", "[Default]\r\nA=1\r\n[DEFAULT]\r\nExt=.2\r\n", "Default",
                 "Ext", "<fallback>"},
        ReadCase{"EqualsInValue", "[Regist]\r\nOutDir=a=b\r\n", "Regist", "OutDir", "a=b"},
        ReadCase{"QuotesKept", "[Default]\r\nExt=\".txt\"\r\n", "Default", "Ext", "\".txt\""},
        ReadCase{"ShiftJisValue", "[Regist]\r\nOutDir=C:\\\x83\x5C\r\n", "Regist", "OutDir",
                 "C:\\\x83\x5C"},
        ReadCase{"NulInValue", "[Default]\r\nExt=.a\0b\r\n"s, "Default", "Ext", ".a\0b"s},
        ReadCase{"HeaderWithoutBracket", "[Default\r\nExt=.nb\r\n", "Default", "Ext", ".nb"},
        ReadCase{"LoneCrIsNoLineEnd", "[Default]\rExt=.cr\r\n", "Default", "Ext", "<fallback>"},
        ReadCase{"ValueCutTo259", "[Default]\r\nExt=" + std::string(300, 'v') + "\r\n", "Default",
                 "Ext", std::string(259, 'v')}),
    CaseName());

TEST(ProfileFile, SectionSpellingsAllMeetTheSameSection) {
    TempDir dir;
    // Three spellings in the file times three in the request give nine pairs, and all must meet.
    for (const char* header : {"FILENAME", "Filename", "FileName"}) {
        ProfileFile file(dir.Write("MORVANE.INI", "[" + std::string(header) + "]\r\nMode=2\r\n"));
        for (const char* asked : {"Filename", "FileName", "FILENAME"}) {
            SCOPED_TRACE(std::string(header) + " asked as " + asked);
            EXPECT_EQ(file.ReadInt(asked, "Mode", 0), 2);
            EXPECT_EQ(file.ReadString(asked, "mode", ""), "2");
        }
    }
}

TEST(ProfileFile, MissingFileGivesFallbacks) {
    TempDir dir;
    // Only a path is given and no file is made. ReadSection takes no fallback, so its answer for a
    // missing file is an empty list.
    ProfileFile file(dir / "MORVANE.INI");
    EXPECT_EQ(file.ReadString("Default", "Ext", ".TXT"), ".TXT");
    EXPECT_EQ(file.ReadInt("Default", "Column", 4), 4);
    EXPECT_TRUE(file.ReadSection("Drives").empty());
}

TEST(ProfileFile, ReadIntReadsLikeTheWindowsReader) {
    struct Case {
        const char* value;
        std::int16_t expected;
    };
    // An optional minus sign and the digits up to the first other character count, and the result
    // wraps to 16 bits: 70000 - 65536 = 4464, 32768 - 65536 = -32768 and -32769 + 65536 = 32767.
    // The 30-digit number wraps likewise, its low 16 bits being 0x0AD2 = 2770, so a parser that
    // stops at its largest value would fail. A plus sign is not accepted, so "+5" gives 0.
    const Case cases[] = {
        {"2", 2},         {"-1", -1},
        {"", 0},          {"abc", 0},
        {"  12  ", 12},   {"12abc", 12},
        {"1 2", 1},       {"007", 7},
        {"-", 0},         {"--5", 0},
        {"+5", 0},        {"0x1A", 0},
        {"32767", 32767}, {"32768", -32768},
        {"65535", -1},    {"65536", 0},
        {"70000", 4464},  {"-32769", 32767},
        {"-65535", 1},    {"123456789012345678901234567890", 2770},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("value \"") + c.value + "\"");
        ProfileFile file(dir.Write("MORVANE.INI", "[Default]\r\nColumn=" + std::string(c.value)));
        // No row expects 77, so this also shows that a present value without digits gives 0 and
        // not the fallback, which is left for a missing key.
        EXPECT_EQ(file.ReadInt("Default", "Column", 77), c.expected);
    }
    ProfileFile file(dir.Write("MORVANE.INI", "[Default]\r\n"));
    EXPECT_EQ(file.ReadInt("Default", "Column", 77), 77);
}

TEST(ProfileFile, ReadSectionListsKeysInFileOrder) {
    TempDir dir;
    // Longer than the 259 characters at which ReadString cuts a value; ReadSection must return it
    // whole.
    const std::string longValue(300, 'p');
    ProfileFile file(dir.Write("MORVANE.INI",
                               "[Other]\r\nX=0\r\n[drives]\r\nD=/media/usb\r\n; note\r\njunk\r\n"
                               " e = /mnt/e \r\nd=/dup\r\nL=" +
                                   longValue + "\r\n\r\n[More]\r\nF=/f\r\n"));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // The key d repeats D ignoring case, so the first one stays and /dup is dropped. Keys keep the
    // file's spelling, the note and the junk line are left out, and the blank line does not end
    // the section; the next header does.
    EXPECT_EQ(file.ReadSection("Drives"),
              (Entries{{"D", "/media/usb"}, {"e", "/mnt/e"}, {"L", longValue}}));
    EXPECT_TRUE(file.ReadSection("Missing").empty());
}

// Both `before` and `after` hold the complete bytes of the file, so a row also fails if a write
// disturbs anything around the value.
struct WriteCase : NamedCase<WriteCase> {
    std::string before;
    std::string section, key, value;
    std::string after;
};

class ProfileWriteString : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteString, ChangesOnlyTheOneValue) {
    TempDir dir;
    const WriteCase& c = GetParam();
    const std::string path =
        c.before == "<none>" ? dir / "MORVANE.INI" : dir.Write("MORVANE.INI", c.before);
    ProfileFile file(path);
    EXPECT_TRUE(file.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ReadBytes(path), c.after);
    // Read through the object that wrote, which must not answer from what it knew before the
    // write.
    EXPECT_EQ(file.ReadString(c.section, c.key, "<fallback>"), c.value);
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"MORVANE.INI"});
}

// The comment on top, the blanks around Ext and its value, and the empty line between the sections
// would each give away a write that reformats the file.
const std::string kSettings =
    "; Morvane\r\n[Default]\r\nDelAll=0\r\n  Ext = .doc  \r\n\r\n[Filename]\r\nMode=1\r\n";

// A replacement touches only the text between the blanks, so "  Ext = .doc  " becomes "  Ext =
// .txt  ". A new key goes after the last non-blank line of its section, ahead of the empty line
// that separates it from the next. A new section goes to the end, after an empty line that is
// added only if the file has text and does not already end with one. Line ends follow the file,
// with CR LF for a new one, and a missing final line end is supplied before anything is appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteString,
    testing::Values(
        WriteCase{"NewFile", "<none>", "Default", "Ext", ".txt", "[Default]\r\nExt=.txt\r\n"},
        WriteCase{"EmptyFile", "", "Default", "Ext", ".txt", "[Default]\r\nExt=.txt\r\n"},
        WriteCase{"ReplaceKeepsEverythingElse", kSettings, "Default", "Ext", ".txt",
                  "; Morvane\r\n[Default]\r\nDelAll=0\r\n  Ext = .txt  \r\n\r\n[Filename]\r\n"
                  "Mode=1\r\n"},
        WriteCase{"ReplaceLastLine", kSettings, "Filename", "Mode", "2",
                  "; Morvane\r\n[Default]\r\nDelAll=0\r\n  Ext = .doc  \r\n\r\n[Filename]\r\n"
                  "Mode=2\r\n"},
        WriteCase{"ReplaceEmptyValue", "[Default]\r\nColumn=\r\nX=1\r\n", "Default", "Column", "12",
                  "[Default]\r\nColumn=12\r\nX=1\r\n"},
        WriteCase{"StoreEmptyValue", "[Default]\r\nColumn=4\r\n", "Default", "Column", "",
                  "[Default]\r\nColumn=\r\n"},
        WriteCase{"SectionMatchedIgnoringCase", "[FILENAME]\r\nMODE=0\r\n", "FileName", "Mode", "2",
                  "[FILENAME]\r\nMODE=2\r\n"},
        WriteCase{"NewKeyAfterTheSectionsLastLine", kSettings, "Default", "Column", "4",
                  "; Morvane\r\n[Default]\r\nDelAll=0\r\n  Ext = .doc  \r\nColumn=4\r\n\r\n"
                  "[Filename]\r\nMode=1\r\n"},
        WriteCase{"NewSectionAtTheEnd", kSettings, "Recent File List", "File1", "/a b/c",
                  kSettings + "\r\n[Recent File List]\r\nFile1=/a b/c\r\n"},
        WriteCase{"NewSectionAfterABlankLine", "[Default]\r\nA=1\r\n\r\n", "Settings",
                  "PreviewPages", "3", "[Default]\r\nA=1\r\n\r\n[Settings]\r\nPreviewPages=3\r\n"},
        WriteCase{"LfFileStaysLf", "[Default]\nA=1\n", "Default", "B", "2",
                  "[Default]\nA=1\nB=2\n"},
        WriteCase{"NoFinalLineEnd", "[Default]\r\nA=1", "Default", "B", "2",
                  "[Default]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"HeaderWithoutLineEnd", "[Default]", "Default", "B", "2", "[Default]\r\nB=2\r\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Default]\r\nA=1\r\n", "Default", "A", "5",
                  "\xEF\xBB\xBF[Default]\r\nA=5\r\n"},
        WriteCase{"OddBytesKept", "\x01\x02junk\r\n[Default]\r\nA=\x83\x5C\r\n\xFF\r\n", "Default",
                  "B", "x", "\x01\x02junk\r\n[Default]\r\nA=\x83\x5C\r\n\xFF\r\nB=x\r\n"},
        WriteCase{"SameValueLeavesTheFile", "[Default]\r\nA = 1 \r\n", "Default", "A", "1",
                  "[Default]\r\nA = 1 \r\n"}),
    CaseName());

TEST(ProfileFile, RefusesTextsThatWouldBreakTheFile) {
    TempDir dir;
    const std::string path = dir.Write("MORVANE.INI", kSettings);
    ProfileFile file(path);
    struct Case {
        const char* name;
        std::string section, key, value;
    };
    // Stored as given, these texts would read back as something else: ".a\r\n[Evil]" would open a
    // new section, "E=x" with the value 1 would become the key E with the value "x=1", and ";Ext"
    // would turn into a comment.
    const Case cases[] = {
        {"LineBreakInValue", "Default", "Ext", ".a\r\n[Evil]"},
        {"LfInValue", "Default", "Ext", ".a\nB=1"},
        {"NulInValue", "Default", "Ext", ".a\0b"s},
        {"EqualsInKey", "Default", "E=x", "1"},
        {"EmptyKey", "Default", "", "1"},
        {"CommentKey", "Default", ";Ext", "1"},
        {"BracketInSection", "De]fault", "Ext", "1"},
        {"EmptySection", "", "Ext", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(file.WriteString(c.section, c.key, c.value));
        // Compared after each case, so that a refusal which had already changed the file is tied
        // to the text that caused it.
        EXPECT_EQ(ReadBytes(path), kSettings);
    }
}

TEST(ProfileFile, WriteKeepsPermissions) {
    TempDir dir;
    const std::string path = dir.Write("MORVANE.INI", kSettings);
    // A write renames a new file over the old one, so the mode does not survive by itself and has
    // to be carried over.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ProfileFile(path).WriteString("Default", "Ext", ".txt"));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type, which st_mode holds along with the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ProfileFile, WriteThroughASymbolicLinkReplacesItsTarget) {
    TempDir dir;
    const std::string target = dir.Write("real/MORVANE.INI", kSettings);
    const std::string link = dir / "MORVANE.INI";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    // A rename onto the link's own name would turn it into a plain file and leave the target with
    // the old value, hence both checks below.
    ASSERT_TRUE(ProfileFile(link).WriteString("Filename", "Mode", "2"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ProfileFile(target).ReadInt("Filename", "Mode", 0), 2);
}

TEST(ProfileFile, WriteThroughADanglingLinkCreatesItsTarget) {
    TempDir dir;
    const std::string target = dir / "MORVANE.real";
    const std::string link = dir / "MORVANE.INI";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    // Nothing exists at the target yet, so the link has to be followed to a path where the file
    // can be made, instead of being replaced by it.
    ASSERT_TRUE(ProfileFile(link).WriteString("Filename", "Mode", "2"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ProfileFile(target).ReadInt("Filename", "Mode", 0), 2);
}

TEST(ProfileFile, WriteThroughALoopOfLinksFailsAndKeepsTheLinks) {
    TempDir dir;
    const std::string a = dir / "a.ini";
    const std::string b = dir / "b.ini";
    ASSERT_EQ(symlink(b.c_str(), a.c_str()), 0);
    ASSERT_EQ(symlink(a.c_str(), b.c_str()), 0);
    // Each link leads to the other, so following them never arrives at a file. The write has to
    // give up, and must not put a file in the place of either link.
    EXPECT_FALSE(ProfileFile(a).WriteString("Filename", "Mode", "2"));
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_TRUE(fs::is_symlink(b));
}

TEST(ProfileFile, WriteCreatesAMissingFolder) {
    TempDir dir;
    // Two levels of folders are missing, so making only the last one would not be enough.
    const std::string path = dir / "config/morvane/MORVANE.INI";
    ASSERT_TRUE(ProfileFile(path).WriteString("Default", "Ext", ".txt"));
    EXPECT_EQ(ReadBytes(path), "[Default]\r\nExt=.txt\r\n");
}

TEST(ProfileFile, FailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.Write("MORVANE.INI", kSettings);
    {
        // Within this block the name fs means this object and hides the namespace alias. The
        // object ends with the block, so the checks after it run without the fault.
        FaultyFileSystem fs;
        // The new contents need 196 bytes more than the old, 200 for the value less the 4 of
        // ".doc", but only 8 more are allowed, so the failure comes when part of the text may
        // already be written.
        fs.spaceLeft = kSettings.size() + 8;
        EXPECT_FALSE(ProfileFile(path).WriteString("Default", "Ext", std::string(200, 'x')))
            << "the write did not report its failure";
    }
    EXPECT_EQ(ReadBytes(path), kSettings);
    // The unfinished replacement has to be gone too, not just kept away from the settings file's
    // name.
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"MORVANE.INI"});
}

TEST(ProfileFile, ReadOnlyFolderLeavesTheOldFileWhole) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    TempDir dir;
    const std::string folder = dir.MakeDir("ro");
    const std::string path = dir.Write("ro/MORVANE.INI", kSettings);
    // No file can be made or renamed in a folder of this mode, while the old file's own mode is
    // untouched. The write has to fail and not turn to overwriting the old file in place.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    EXPECT_FALSE(ProfileFile(path).WriteString("Default", "Ext", ".txt"));
    EXPECT_EQ(ReadBytes(path), kSettings);
}

TEST(ProfileFile, UnreadableFileIsNotOverwritten) {
    TempDir dir;
    // A folder in the settings file's place opens but cannot be read.
    const std::string path = dir.MakeDir("MORVANE.INI");
    // Taking an unreadable file for an empty one would replace all the old settings with the
    // single new value.
    EXPECT_FALSE(ProfileFile(path).WriteString("Default", "Ext", ".txt"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"MORVANE.INI"});
}

TEST(ProfileFile, WriteUnderAFileFails) {
    TempDir dir;
    dir.Write("plain", "x");
    // A missing folder is made on writing, but here a file already has the folder's name, so that
    // step cannot succeed.
    EXPECT_FALSE(ProfileFile(dir / "plain/MORVANE.INI").WriteString("Default", "Ext", ".txt"));
}

// Sets a file's modification time to `seconds` from now.
void SetModified(const std::string& path, int seconds) {
    timespec times[2]{};
    clock_gettime(CLOCK_REALTIME, &times[1]);
    times[1].tv_sec += seconds;
    // utimensat expects the access time first and the modification time second; both get the same
    // value.
    times[0] = times[1];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Each read sees the file as it is, however it was changed since the last read: in place
// with the size and the modification time kept, or replaced under its name.
TEST(ProfileFile, EveryReadSeesTheFileAsItIsThen) {
    struct Case {
        const char* name;
        int modifiedInSeconds;  // a time in the future is as recent as a time can be
        bool replace;
    };
    for (const Case& c :
         {Case{"InPlaceWithARecentTime", 5, false}, Case{"InPlaceWithAnOldTime", -60, false},
          Case{"ReplacedWithAnOldTime", -60, true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The later contents differ from these in one digit and have the same length, so the size
        // never reveals the change.
        const std::string path = dir.Write("MORVANE.INI", "[Default]\r\nColumn=1\r\n");
        SetModified(path, c.modifiedInSeconds);
        const ProfileFile profile(path);
        EXPECT_EQ(profile.ReadInt("Default", "Column", 4), 1);
        // With nothing changed in between, this read gives a remembered reading the chance to be
        // used before the file changes.
        EXPECT_EQ(profile.ReadInt("Default", "Column", 4), 1);
        if (c.replace) {
            const std::string next = dir.Write("next", "[Default]\r\nColumn=2\r\n");
            // Set before the rename, which keeps a file's modification time, so the new file
            // arrives under the name already looking old.
            SetModified(next, c.modifiedInSeconds);
            fs::rename(next, path);
        } else {
            // "r+" neither empties the file nor makes a new one, so the same file is overwritten
            // byte for byte.
            FILE* file = std::fopen(path.c_str(), "r+");
            ASSERT_NE(file, nullptr);
            std::fputs("[Default]\r\nColumn=2\r\n", file);
            std::fclose(file);
            // Has to come after fclose, which writes out the buffered text and thereby renews the
            // modification time.
            SetModified(path, c.modifiedInSeconds);
        }
        EXPECT_EQ(profile.ReadInt("Default", "Column", 4), 2);
        EXPECT_EQ(ProfileFile(path).ReadString("Default", "Column", ""), "2");
    }
}

// Two programs that update the settings at once: each write reads, changes and renames under
// the file's lock, so neither puts back a file that lacks the other's latest value.
TEST(ProfileFile, WritersAtTheSameTimeLoseNoValue) {
    TempDir dir;
    const std::string path = dir / "MORVANE.INI";
    constexpr int kKeys = 150;
    // Each thread has its own ProfileFile, so the lock has to work between separate objects, as it
    // must between programs. The prefixes keep the keys apart: all 300 must be there at the end,
    // and a missing one means that a write was lost. The file does not exist at first, so the two
    // also compete to create it.
    const auto writer = [&path](const std::string& prefix) {
        ProfileFile file(path);
        for (int i = 0; i < kKeys; ++i)
            file.WriteString("Test", prefix + std::to_string(i), std::to_string(i));
    };
    std::thread first(writer, "A");
    std::thread second(writer, "B");
    first.join();
    second.join();
    const ProfileFile file(path);
    int missing = 0;
    for (const char* prefix : {"A", "B"}) {
        for (int i = 0; i < kKeys; ++i)
            missing += file.ReadString("Test", prefix + std::to_string(i), "") != std::to_string(i);
    }
    EXPECT_EQ(missing, 0);
    // Neither the locking nor the renaming may leave a file of its own beside the settings.
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"MORVANE.INI"});
}

// The window reads such a settings file as a missing one, and never writes over it.
TEST(ProfileFile, WhatIsNoRegularFileReadsAsMissingAndIsNotWritten) {
    TempDir dir;
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        SCOPED_TRACE(c.name);
        ProfileFile file(c.path);
        EXPECT_EQ(file.ReadString("Default", "Ext", ".TXT"), ".TXT");
        EXPECT_EQ(file.ReadInt("Filename", "Mode", 7), 7);
        EXPECT_TRUE(file.ReadSection("Drives").empty());
        // Device paths lie outside the temporary folder, so a write to one would reach the machine
        // itself; only their reading is checked.
        if (!c.path.starts_with("/dev/")) {
            EXPECT_FALSE(file.WriteString("Default", "Ext", ".OUT"));
        }
    }
}

}  // namespace
