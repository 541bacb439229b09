/*
 * Checks the message chosen for a failed file operation and the file name proposed from a
 * document's title. Both tests walk a table of named rows, and SCOPED_TRACE makes a failure report
 * its row. The message functions read a text table installed through SetTexts, so the first test
 * installs the program's texts before asking for any message.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "fw/Document.h"
#include "fw/DocumentErrors.h"
#include "ui/ProgramTexts.h"

namespace {

struct ErrorCase {
    const char* name;
    fw::FileOperation operation;
    int error;
    std::string text;
};

TEST(DocumentErrors, EachCauseHasTheFrameworksText) {
    fw::SetTexts(ProgramTexts());
    const std::string path = "/tmp/x/Morvan";
    // The operation matters as well as the error: EACCES gives a "cannot write" text for Save and
    // a "cannot read" text for Open. Several errors share one text, so EACCES, EROFS and EISDIR
    // read alike on Save, and the disk-full text for ENOSPC and EDQUOT carries no path.
    const ErrorCase cases[] = {
        {"SaveNotFound", fw::FileOperation::Save, ENOENT,
         path +
             "\nこのファイルは見つかりません。\nパスとファイル名が正しいことを確認してから設定して"
             "ください。"},
        {"OpenFolderIsAFile", fw::FileOperation::Open, ENOTDIR,
         path +
             "\nこのファイルは見つかりません。\nパスとファイル名が正しいことを確認してから設定して"
             "ください。"},
        {"SaveAccessDenied", fw::FileOperation::Save, EACCES,
         "他のマシンがオープンしたか又は書き込み禁止のため、" + path +
             " へ書き込むことができません。"},
        {"SaveReadOnlyFileSystem", fw::FileOperation::Save, EROFS,
         "他のマシンがオープンしたか又は書き込み禁止のため、" + path +
             " へ書き込むことができません。"},
        {"SaveOntoAFolder", fw::FileOperation::Save, EISDIR,
         "他のマシンがオープンしたか又は書き込み禁止のため、" + path +
             " へ書き込むことができません。"},
        {"OpenAccessDenied", fw::FileOperation::Open, EACCES,
         "他のマシンがオープンしたため、" + path + " から読み込むことができません。"},
        {"SaveDiskFull", fw::FileOperation::Save, ENOSPC,
         "デスティネーション ディスクはいっぱいです。"},
        {"SaveQuota", fw::FileOperation::Save, EDQUOT,
         "デスティネーション ディスクはいっぱいです。"},
        {"SaveIo", fw::FileOperation::Save, EIO,
         path + " へ書き込み中に予期しないエラーが発生しました。"},
        {"OpenTooManyFiles", fw::FileOperation::Open, EMFILE,
         path + " から読み込み中に予期しないエラーが発生しました。"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fw::FileErrorText(c.operation, c.error, path), c.text);
    }
    // These texts take neither an error number nor a path, so the operation alone decides them.
    EXPECT_EQ(fw::UnexpectedErrorText(fw::FileOperation::Save),
              "ドキュメントの保存に失敗しました。");
    EXPECT_EQ(fw::UnexpectedErrorText(fw::FileOperation::Open),
              "ドキュメントのオープンに失敗しました。");
}

struct NameCase {
    const char* name;
    std::string title;
    std::string proposed;
};

TEST(Document, ProposedNameIsTheTitleCutToEightCharactersAndBeforeSeparators) {
    // The limit counts characters, not bytes: the kana title has ten, its voiced mark being one of
    // its own, and the first eight remain. A separator can cut earlier, as the space does after
    // "Morvane", and the separator itself is dropped.
    const NameCase cases[] = {
        {"NewDocument", "Morvan", "Morvan"},
        {"Long", "Morvane for Windows", "Morvane"},
        {"EightExactly", "ABCDEFGHIJ", "ABCDEFGH"},
        {"Space", "My doc", "My"},
        {"Hash", "a#b", "a"},
        {"Percent", "50%off", "50"},
        {"Semicolon", "x;y", "x"},
        {"Slash", "a/b", "a"},
        {"Backslash", "a\\b", "a"},
        {"SeparatorAfterTheCut", "ABCDEFGH;I", "ABCDEFGH"},
        {"KanaCountsAsCharacters", "ﾄﾞｷｭﾒﾝﾄﾃｽﾄ", "ﾄﾞｷｭﾒﾝﾄﾃ"},
        {"Empty", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fw::Document::ProposedName(c.title), c.proposed);
    }
}

}  // namespace
