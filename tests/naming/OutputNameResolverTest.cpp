/*
 * Checks which DOS path is chosen for an output file, given the files on disk, the stored settings
 * and the user's answers. A test lays out entries with Make, stores INI text with Settings, queues
 * answers in host_ if it expects a question, then calls Resolve and compares the path and what
 * host_ recorded. One table covers names found without a question and another the dialogue under
 * mode 1. The single tests cover links, write protection, used-up numbers and changes between
 * calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "naming/OutputNameResolver.h"
#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/NamedCase.h"

namespace {

// The first string of a row initialises the NamedCase base, and the rest fill these members in
// order. In entries a trailing slash makes a folder and a trailing bar makes a pipe.
struct NamingCase : NamedCase<NamingCase> {
    std::vector<std::string> entries;
    std::string ini;
    std::string input;
    std::string expected;
};

class ResolveTable : public DosWorld<testing::TestWithParam<NamingCase>> {};

TEST_P(ResolveTable, GivesTheExpectedPath) {
    const NamingCase& c = GetParam();
    Make(c.entries);
    Settings(c.ini);
    EXPECT_EQ(Resolve(c.input), c.expected);
    // No row may disturb the user, not even the one with mode 1, because its plain name is free.
    EXPECT_TRUE(host_.asked.empty());
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(host_.beeps, 0);
}

// A candidate is folder, base name and extension joined as plain text, so D:\OUT without a final
// backslash gives D:\OUTFOO.TXT. If it is taken, the extension gives way to the first free number:
// with FOO.TXT, FOO.000 and foo.001 present, .000 and .001 are both taken, the latter in other
// case, and D:\FOO.002 results. The base name stops at the first dot, so A.B.TXT becomes A.TXT.
const NamingCase kResolveCases[] = {
    {"InputItselfIsNumbered", {"FOO.TXT"}, "", "FOO.TXT", "D:\\FOO.000"},
    {"LowerCaseInputCountsAsTaken", {"foo.txt"}, "", "FOO.TXT", "D:\\FOO.000"},
    {"NameWithoutDotGetsExtension", {"README"}, "", "README", "D:\\README.TXT"},
    {"BaseNameEndsAtFirstDot", {"A.B.TXT"}, "", "A.B.TXT", "D:\\A.TXT"},
    {"BaseNameEndsAtFirstDotNumbered", {"A.B.TXT", "A.TXT"}, "", "A.B.TXT", "D:\\A.000"},
    {"OutDirIsUpperCased",
     {"FOO.TXT", "out/"},
     "[Regist]\nOutDir=d:\\out\\\n",
     "FOO.TXT",
     "D:\\OUT\\FOO.TXT"},
    {"OutDirTakenIsNumbered",
     {"FOO.TXT", "out/", "out/foo.txt"},
     "[Regist]\nOutDir=d:\\out\\\n",
     "FOO.TXT",
     "D:\\OUT\\FOO.000"},
    {"OutDirWithoutBackslashIsConcatenated",
     {"FOO.TXT"},
     "[Regist]\nOutDir=D:\\OUT\n",
     "FOO.TXT",
     "D:\\OUTFOO.TXT"},
    {"ExtensionWithoutDotIsUsedAsStored",
     {"FOO.DAT"},
     "[Default]\nExt=txt\n",
     "FOO.DAT",
     "D:\\FOOtxt"},
    {"EmptyExtensionGivesBareName", {"FOO.TXT"}, "[Default]\nExt=\n", "FOO.TXT", "D:\\FOO"},
    {"LowerCaseExtensionStillFindsTheInput",
     {"FOO.TXT"},
     "[Default]\nExt=.txt\n",
     "FOO.TXT",
     "D:\\FOO.000"},
    {"FirstFreeNumber", {"FOO.TXT", "FOO.000", "foo.001"}, "", "FOO.TXT", "D:\\FOO.002"},
    {"NumbersOnlyWhenPlainNameTaken", {"FOO.DAT", "FOO.000"}, "", "FOO.DAT", "D:\\FOO.TXT"},
    {"UnknownModeNumbers",
     {"FOO.TXT", "FOO.000"},
     "[Filename]\nMode=7\n",
     "FOO.TXT",
     "D:\\FOO.001"},
    {"AskWithPlainNameFreeDoesNotAsk",
     {"FOO.DAT"},
     "[Filename]\nMode=1\n",
     "FOO.DAT",
     "D:\\FOO.TXT"},
    {"OverwriteKeepsTakenName",
     {"FOO.DAT", "FOO.TXT"},
     "[Filename]\nMode=2\n",
     "FOO.DAT",
     "D:\\FOO.TXT"},
    {"OverwriteNeverNamesTheInput", {"FOO.TXT"}, "[Filename]\nMode=2\n", "FOO.TXT", "D:\\FOO.000"},
    {"OverwriteNeverNamesTheInputInOtherCase",
     {"foo.txt", "FOO.000"},
     "[FILENAME]\nMode=2\n",
     "FOO.TXT",
     "D:\\FOO.001"},
    // Whatever holds a name takes it: an output could not be made there.
    {"FolderNamedLikeCandidateIsTaken", {"FOO.DAT", "FOO.TXT/"}, "", "FOO.DAT", "D:\\FOO.000"},
    {"PipeNamedLikeCandidateIsTaken", {"FOO.DAT", "FOO.TXT|"}, "", "FOO.DAT", "D:\\FOO.000"},
    {"HiddenFileNamedLikeCandidateIsTaken", {".CFG", ".TXT"}, "", ".CFG", "D:\\.000"},
    {"PipeIsNumberedUnderOverwrite",
     {"FOO.DAT", "FOO.TXT|"},
     "[Filename]\nMode=2\n",
     "FOO.DAT",
     "D:\\FOO.000"},
    {"MissingOutDirCountsAsFree",
     {"FOO.TXT"},
     "[Regist]\nOutDir=D:\\NOWHERE\\\n",
     "FOO.TXT",
     "D:\\NOWHERE\\FOO.TXT"},
};

INSTANTIATE_TEST_SUITE_P(Naming, ResolveTable, testing::ValuesIn(kResolveCases), CaseName());

class Resolver : public DosWorld<> {};

TEST_F(Resolver, AllNumbersTakenBeepsShowsTheMessageAndGivesNothing) {
    // The input holds the plain name itself, which forces the search on to the numbers.
    std::vector<std::string> entries = {"FOO.TXT"};
    for (int i = 0; i < 1000; ++i) {
        char ext[8];
        // Padding to three digits makes 7 into FOO.007, so the loop occupies 000 to 999, the whole
        // range.
        std::snprintf(ext, sizeof ext, "%03d", i);
        entries.push_back(std::string("FOO.") + ext);
    }
    Make(entries);
    EXPECT_EQ(Resolve("FOO.TXT"), "");
    // One list records both kinds of event, which fixes their order: the beep comes before the
    // message.
    EXPECT_EQ(host_.events, (std::vector<std::string>{
                                "beep", std::string("message ") + strings::kOutputNotCreated}));
    // Has to stop the test on failure, since the next line indexes the first message.
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].icon, MessageIcon::None);
}

// The two paths differ but name one file, so comparing paths alone would let mode 2 choose
// D:\OUT\FOO.TXT.
TEST_F(Resolver, HardLinkToTheInputIsNeverOverwritten) {
    Make({"FOO.TXT", "out/"});
    // link() does not create folders, so out/ must have been made first.
    ASSERT_EQ(link(Data("FOO.TXT").c_str(), Data("out/FOO.TXT").c_str()), 0);
    Settings("[Filename]\nMode=2\n[Regist]\nOutDir=D:\\OUT\\\n");
    EXPECT_EQ(Resolve("FOO.TXT"), "D:\\OUT\\FOO.000");
}

TEST_F(Resolver, SymbolicLinkToTheInputIsNeverOverwritten) {
    Make({"FOO.DAT"});
    // The target is relative and is looked up from the link's own folder, so FOO.TXT leads to
    // FOO.DAT, the input.
    ASSERT_EQ(symlink("FOO.DAT", Data("FOO.TXT").c_str()), 0);
    Settings("[Filename]\nMode=2\n");
    EXPECT_EQ(Resolve("FOO.DAT"), "D:\\FOO.000");
}

// A file that nobody may write keeps its bytes: an overwrite, done by a rename, would pass over
// the protection that a write into it respects.
TEST_F(Resolver, WriteProtectedFileIsNumberedInsteadOfOverwritten) {
    struct Case {
        const char* name;
        std::string ini;
        std::vector<ExistingOutputAnswer> answers;
    };
    // Overwriting can be reached through the stored mode or through an answer, and both ways must
    // respect the protection.
    const Case cases[] = {
        {"Overwrite", "[Filename]\nMode=2\n", {}},
        {"AskAnsweredOverwrite", "[Filename]\nMode=1\n", {{ExistingOutputChoice::Overwrite, ""}}},
    };
    Make({"FOO.DAT", "FOO.TXT"});
    ASSERT_EQ(chmod(Data("FOO.TXT").c_str(), 0444), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings(c.ini);
        host_.answers.assign(c.answers.begin(), c.answers.end());
        // Cleared for each case so that the count of one below belongs to this call alone. The
        // files can stay as they are, because resolving a name does not create FOO.000.
        host_.notes.clear();
        EXPECT_EQ(Resolve("FOO.DAT"), "D:\\FOO.000");
        ASSERT_EQ(host_.notes.size(), 1u);
        EXPECT_EQ(host_.notes[0].takenPath, "D:\\FOO.TXT");
        EXPECT_EQ(host_.notes[0].reason, NumberedBecause::WriteProtected);
    }
}

// Each step changes one thing and expects the next call to follow it. The last Settings call
// replaces the whole text, so .OUT is gone and the extension is .TXT again; that names the input
// in SUB, which mode 2 must not overwrite, and FOO.000 results.
TEST_F(Resolver, ReadsTheSettingsAndTheFolderOnEveryCall) {
    Make({"FOO.TXT", "sub/", "sub/FOO.TXT"});
    EXPECT_EQ(Resolve("FOO.TXT"), "D:\\FOO.000");
    Settings("[Default]\nExt=.OUT\n");
    EXPECT_EQ(Resolve("FOO.TXT"), "D:\\FOO.OUT");
    host_.folder = "D:\\SUB\\";
    EXPECT_EQ(Resolve("FOO.TXT"), "D:\\SUB\\FOO.OUT");
    Settings("[Filename]\nMode=2\n");
    EXPECT_EQ(Resolve("FOO.TXT"), "D:\\SUB\\FOO.000");
}

struct AskCase : NamedCase<AskCase> {
    std::vector<std::string> entries;
    std::string input;
    std::vector<ExistingOutputAnswer> answers;
    std::string expected;
    // The taken paths the user is asked about, in the order of the questions.
    std::vector<std::string> asked;
};

class AskTable : public DosWorld<testing::TestWithParam<AskCase>> {};

TEST_P(AskTable, FollowsTheAnswers) {
    const AskCase& c = GetParam();
    Make(c.entries);
    Settings("[Filename]\nMode=1\n");
    host_.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(Resolve(c.input), c.expected);
    EXPECT_EQ(host_.asked, c.asked);
    // A leftover answer means that fewer questions were asked than the row plans for.
    EXPECT_TRUE(host_.answers.empty()) << "answers left over";
}

using Choice = ExistingOutputChoice;

const AskCase kAskCases[] = {
    {"Number",
     {"FOO.TXT", "FOO.000"},
     "FOO.TXT",
     {{Choice::FindFreeNumber, ""}},
     "D:\\FOO.001",
     {"D:\\FOO.TXT"}},
    {"ChangeExtension",
     {"FOO.TXT"},
     "FOO.TXT",
     {{Choice::ChangeExtension, ".OUT"}},
     "D:\\FOO.OUT",
     {"D:\\FOO.TXT"}},
    {"ChangeToEmptyExtension",
     {"FOO.TXT"},
     "FOO.TXT",
     {{Choice::ChangeExtension, ""}},
     "D:\\FOO",
     {"D:\\FOO.TXT"}},
    {"OverwriteOtherFile",
     {"FOO.DAT", "FOO.TXT"},
     "FOO.DAT",
     {{Choice::Overwrite, ""}},
     "D:\\FOO.TXT",
     {"D:\\FOO.TXT"}},
    {"OverwriteTheInputNumbersInstead",
     {"FOO.TXT"},
     "FOO.TXT",
     {{Choice::Overwrite, ""}},
     "D:\\FOO.000",
     {"D:\\FOO.TXT"}},
    {"ChangeToTheInputsOwnExtensionNumbers",
     {"foo.txt"},
     "FOO.TXT",
     {{Choice::ChangeExtension, ".txt"}},
     "D:\\FOO.000",
     {"D:\\FOO.TXT"}},
    {"ChangeToTakenExtensionAsksAgainThenOverwrites",
     {"FOO.DAT", "FOO.TXT", "foo.out"},
     "FOO.DAT",
     {{Choice::ChangeExtension, ".OUT"}, {Choice::Overwrite, ""}},
     "D:\\FOO.OUT",
     {"D:\\FOO.TXT", "D:\\FOO.OUT"}},
    {"ChangeToTakenExtensionAsksAgainThenNumbers",
     {"FOO.DAT", "FOO.TXT", "FOO.OUT"},
     "FOO.DAT",
     {{Choice::ChangeExtension, ".OUT"}, {Choice::FindFreeNumber, ""}},
     "D:\\FOO.000",
     {"D:\\FOO.TXT", "D:\\FOO.OUT"}},
    {"ChangeToTakenExtensionAsksAgainThenChangesOnce",
     {"FOO.DAT", "FOO.TXT", "FOO.OUT"},
     "FOO.DAT",
     {{Choice::ChangeExtension, ".OUT"}, {Choice::ChangeExtension, ".NEW"}},
     "D:\\FOO.NEW",
     {"D:\\FOO.TXT", "D:\\FOO.OUT"}},
};

INSTANTIATE_TEST_SUITE_P(Naming, AskTable, testing::ValuesIn(kAskCases), CaseName());

TEST_F(Resolver, AModeStoredWhileAskingGovernsTheNextName) {
    Make({"FOO.TXT", "BAR.TXT"});
    Settings("[Filename]\nMode=1\n");
    host_.answers.push_back({Choice::FindFreeNumber, ""});
    EXPECT_EQ(Resolve("FOO.TXT"), "D:\\FOO.000");
    // The section is spelled differently from the one in the INI text above, and the stored mode
    // must still take effect.
    store_.WriteInt("FileName", "Mode", 2);
    // BAR.TXT is its own input, so mode 2 numbers it; mode 1 would have asked. BAZ.TXT below is
    // another file and is overwritten, and the list of questions still holds only the first.
    EXPECT_EQ(Resolve("BAR.TXT"), "D:\\BAR.000");
    Make({"BAZ.DAT", "BAZ.TXT"});
    EXPECT_EQ(Resolve("BAZ.DAT"), "D:\\BAZ.TXT");
    EXPECT_EQ(host_.asked, std::vector<std::string>{"D:\\FOO.TXT"});
}

}  // namespace
