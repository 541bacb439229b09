/*
 * Checks the conversion of stored menu captions into Qt menu text, the escaping of literal text,
 * and the short form in which recent files are shown. Each function maps strings to a string, so
 * the tests are plain tables of input and expected output.
 */
#include "fw/MenuCaption.h"

#include <gtest/gtest.h>

#include "fw/RecentFileMenu.h"

namespace {

struct CaptionCase {
    const char* name;
    std::string stored;
    QString shown;
};

TEST(MenuCaption, TheAccessKeyPairShowsAsTheLatinKey) {
    // A stored caption marks the Latin key with \x1e and the kana key with \x1f; the first becomes
    // "&F" and the second disappears. The literals are split before F and A because those are hex
    // digits and would otherwise be read as part of the \x1e escape.
    const CaptionCase cases[] = {
        {"Title",
         "ﾌｧｲﾙ(\x1e"
         "F\x1fﾌ)",
         "ﾌｧｲﾙ(&F)"},
        {"WithShortcut", "新規作成(\x1eN\x1fｼ)\tCtrl+N", "新規作成(&N)\tCtrl+N"},
        {"WithEllipsisAndShortcut", "開く(\x1eO\x1fﾋ)...\tCtrl+O", "開く(&O)...\tCtrl+O"},
        {"WithEllipsis",
         "ﾊﾞｰｼﾞｮﾝ情報(\x1e"
         "A\x1fﾊ)...",
         "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
        {"NoKeys", "以前開いたファイル", "以前開いたファイル"},
        {"ShortcutOnly", "目次\tF1", "目次\tF1"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fw::MenuCaption(c.stored), c.shown);
    }
}

TEST(MenuCaption, LiteralTextDoublesAmpersands) {
    // Qt takes a single ampersand in a menu text as the access key mark and shows a doubled one as
    // one character, so each one is doubled: "&&" becomes "&&&&".
    EXPECT_EQ(fw::LiteralMenuText("/tmp/R&D/a&&b"), "/tmp/R&&D/a&&&&b");
}

struct DisplayCase {
    const char* name;
    std::string path;
    std::string shown;
};

TEST(RecentFileMenu, PathsInTheCurrentFolderAreShownWithoutIt) {
    // The folder ends in a slash, so "/home/alice/DocsOld" does not count as lying inside it. The
    // comparison respects case.
    const std::string folder = "/home/alice/Docs/";
    const DisplayCase cases[] = {
        {"InTheFolder", "/home/alice/Docs/Morvan", "Morvan"},
        {"InASubfolder", "/home/alice/Docs/old/Morvan", "old/Morvan"},
        {"ElsewhereKeepsItsPath", "/tmp/Morvan", "/tmp/Morvan"},
        {"CaseCounts", "/home/alice/docs/Morvan", "/home/alice/docs/Morvan"},
        {"SiblingWithTheSameStart", "/home/alice/DocsOld/Morvan", "/home/alice/DocsOld/Morvan"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fw::RecentFileMenu::DisplayName(c.path, folder), c.shown);
    }
}

}  // namespace
