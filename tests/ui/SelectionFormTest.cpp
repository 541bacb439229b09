/*
 * Works the form that picks a folder, a drive and a file pattern, and reads its boxes and lists
 * back after each step. The fixtures lay out two small drives and choose the folder the program
 * starts in; this happens in BeforeStart, because the form takes the current folder when it first
 * shows. Double clicks on the lists move the folder, while typing in the pattern box refills the
 * file list. Most tests compare whole lists, so a new file in the fixture changes what they
 * expect.
 */
#include <QMainWindow>
#include <QWidget>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FormTest.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/FrameWindow.h"
#include "fw/ListBox.h"
#include "res/ControlIds.h"
#include "res/Strings.h"
#include "support/NamedCase.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

using Names = std::vector<std::string>;
namespace form = res::form;

// A small disk: C: holds a Windows folder with a system folder, a two-level folder and a few
// files in its root; D: one file and one folder.
class SelectionForm : public FormTest {
protected:
    // The start folder is relative to the temporary folder. The default value lets TEST_F build
    // the fixture without arguments, and the derived fixtures pass another folder.
    explicit SelectionForm(std::string startIn = "c/windows") : startIn_(std::move(startIn)) {}

    void BeforeStart() override {
        Temp().Write("c/windows/win.ini", "[windows]\n");
        Temp().Write("c/windows/readme.txt", "read me\n");
        Temp().Write("c/windows/NOTEPAD.EXE", "MZ");
        // Must not turn up in the file list, while readme.txt, made read-only below, must.
        Temp().Write("c/windows/.hidden", "");
        std::filesystem::permissions(Temp() / "c/windows/readme.txt",
                                     std::filesystem::perms::owner_read);
        Temp().Write("c/windows/system/sys.drv", "");
        Temp().MakeDir("c/windows/fonts");
        Temp().Write("c/a/b/note.txt", "");
        // TEMP1.TXT and tempo.doc begin with the same four letters in different case, for the test
        // that joins "C:\TEMP" with "*.*".
        Temp().Write("c/TEMP1.TXT", "");
        Temp().Write("c/tempo.doc", "");
        Temp().Write("c/other.txt", "");
        Temp().Write("d/disk.txt", "");
        Temp().MakeDir("d/data");
        // Comes last, since the folder has to exist before it can become the current one.
        ChangeFolder(Temp() / startIn_);
    }

    std::string Folder() { return TextOf(form::kFolderEdit); }

private:
    std::string startIn_;
};

class SelectionFormInRoot : public SelectionForm {
protected:
    SelectionFormInRoot() : SelectionForm("c") {}
};

class SelectionFormDeepDown : public SelectionForm {
protected:
    SelectionFormDeepDown() : SelectionForm("c/a/b") {}
};

TEST_F(SelectionForm, FirstStartShowsTheCurrentFolderAndItsLists) {
    EXPECT_EQ(Folder(), "C:\\windows\\");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "*.*");
    EXPECT_EQ(TextOf(form::kStatus), strings::kStatusCorner);
    // The order ignores case: by plain bytes TEMP1.TXT would come before other.txt in the root's
    // list, yet there it comes after.
    EXPECT_EQ(Entries(form::kFileList), (Names{"NOTEPAD.EXE", "readme.txt", "win.ini"}));
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[..]", "[fonts]", "[system]"}));
    EXPECT_EQ(Entries(form::kDriveList), (Names{"[-c-]", "[-d-]"}));
    Screenshot("selection_form");
}

TEST_F(SelectionForm, MainWindowHoldsTheFormExactly) {
    QMainWindow& frame = *Frame().Widget();
    ASSERT_NE(frame.centralWidget(), nullptr);
    EXPECT_EQ(frame.centralWidget(), View().Widget());
    EXPECT_EQ(frame.centralWidget()->size(), View().Widget()->size());
    // Puts the form in the frame's coordinates. Equal bottom right corners mean that no strip is
    // left over beside or below it.
    const QRect formArea(View().Widget()->mapTo(&frame, QPoint(0, 0)), View().Widget()->size());
    EXPECT_EQ(formArea.bottomRight(), frame.rect().bottomRight());
}

TEST_F(SelectionFormInRoot, FirstStartInARootHasOneBackslashAndNoParent) {
    EXPECT_EQ(Folder(), "C:\\");
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[a]", "[windows]"}));
    EXPECT_EQ(Entries(form::kFileList), (Names{"other.txt", "TEMP1.TXT", "tempo.doc"}));
}

TEST_F(SelectionFormDeepDown, ParentEntryWalksUpToTheRoot) {
    EXPECT_EQ(Folder(), "C:\\a\\b\\");
    EXPECT_EQ(Entries(form::kFileList), (Names{"note.txt"}));

    DoubleClick(form::kFolderList, "[..]");
    EXPECT_EQ(Folder(), "C:\\A\\");
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[..]", "[b]"}));
    EXPECT_TRUE(Entries(form::kFileList).empty());

    DoubleClick(form::kFolderList, "[..]");
    EXPECT_EQ(Folder(), "C:\\");
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[a]", "[windows]"}));
    EXPECT_EQ(Entries(form::kFileList), (Names{"other.txt", "TEMP1.TXT", "tempo.doc"}));
    EXPECT_EQ(TextOf(form::kFileNameEdit), "*.*");
}

// 能 (0x94 0x5C) and 表 (0x95 0x5C) end in the byte of a backslash, ゾ (0x83 0x5D) in that of
// "]": a folder named in Shift-JIS is entered and left whole, and its pages are listed.
class SelectionFormShiftJis : public SelectionForm {
protected:
    void BeforeStart() override {
        // Written before the window opens, so that the first listing of the root already has the
        // folder.
        Temp().Write("c/\x94\x5C\x83\x5D/\x95\x5C\x8E\x86.txt", "");
        SelectionForm::BeforeStart();
        // The base has just moved to c/windows; this second change makes the root the start
        // folder.
        ChangeFolder(Temp() / "c");
    }
};

TEST_F(SelectionFormShiftJis, FolderNamedInShiftJisIsEnteredAndLeftWhole) {
    DoubleClick(form::kFolderList, "[\x94\x5C\x83\x5D]");
    // Cutting at the first "]" byte would lose the end of the name on the way in, and taking the
    // 0x5C inside the first character for a separator would stop at half a character on the way
    // out.
    EXPECT_EQ(Folder(), "C:\\\x94\x5C\x83\x5D\\");
    EXPECT_EQ(Entries(form::kFileList), (Names{"\x95\x5C\x8E\x86.txt"}));
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[..]"}));
    Screenshot("selection_form_shift_jis");
    DoubleClick(form::kFolderList, "[..]");
    EXPECT_EQ(Folder(), "C:\\");
}

TEST_F(SelectionForm, SubfolderEntryLeadsIntoItInCapitals) {
    DoubleClick(form::kFolderList, "[system]");
    EXPECT_EQ(Folder(), "C:\\WINDOWS\\SYSTEM\\");
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[..]"}));
    EXPECT_EQ(Entries(form::kFileList), (Names{"sys.drv"}));
    EXPECT_EQ(Entries(form::kDriveList), (Names{"[-c-]", "[-d-]"}));
}

TEST_F(SelectionForm, FolderTypedButNotTakenIsDiscardedByADoubleClick) {
    // The text goes on the end of the box, which then reads C:\windows\FONTS\. The double click
    // still starts from the folder last taken, so the result is not C:\WINDOWS\FONTS\SYSTEM\.
    Type(form::kFolderEdit, "FONTS\\");
    DoubleClick(form::kFolderList, "[system]");
    EXPECT_EQ(Folder(), "C:\\WINDOWS\\SYSTEM\\");
}

// The first string of each case is its name and belongs to the base; the rest is the entry to
// double-click and what the form must show afterwards.
struct DriveCase : NamedCase<DriveCase> {
    std::string entry;
    std::string folder;
    Names folders;
    Names files;
};

class SelectionFormDrives : public SelectionForm, public testing::WithParamInterface<DriveCase> {};

TEST_P(SelectionFormDrives, DriveEntryGoesToTheRootOfAnotherDriveOnly) {
    const DriveCase& c = GetParam();
    // The entry of the current drive must leave the folder alone, even its lower case; only
    // another drive leads to a root.
    DoubleClick(form::kDriveList, c.entry);
    EXPECT_EQ(Folder(), c.folder);
    EXPECT_EQ(Entries(form::kFolderList), c.folders);
    EXPECT_EQ(Entries(form::kFileList), c.files);
    EXPECT_EQ(Entries(form::kDriveList), (Names{"[-c-]", "[-d-]"}));
}

INSTANTIATE_TEST_SUITE_P(
    Drives, SelectionFormDrives,
    testing::Values(DriveCase{"CurrentDriveKeepsTheFolder",
                              "[-c-]",
                              "C:\\windows\\",
                              {"[..]", "[fonts]", "[system]"},
                              {"NOTEPAD.EXE", "readme.txt", "win.ini"}},
                    DriveCase{"OtherDriveGivesItsRoot", "[-d-]", "D:\\", {"[data]"}, {"disk.txt"}}),
    CaseName());

TEST_F(SelectionFormInRoot, FolderTypedWithoutBackslashIsJoinedAsTyped) {
    Type(form::kFolderEdit, "TEMP");
    ASSERT_EQ(TextOf(form::kFolderEdit), "C:\\TEMP");
    // A change of the pattern takes both boxes: "C:\TEMP" + "*.*".
    Type(form::kFileNameEdit, "*");
    // The typed star made "*.**" and this takes it off again. The pattern ends as it began, but
    // the box has changed on the way, and that is what makes the form read both boxes. The joined
    // C:\TEMP*.* leaves out other.txt.
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(form::kFileNameEdit), "*.*");
    EXPECT_EQ(Entries(form::kFileList), (Names{"TEMP1.TXT", "tempo.doc"}));
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[a]", "[windows]"}));
    EXPECT_EQ(TextOf(form::kFolderEdit), "C:\\TEMP");
}

TEST_F(SelectionForm, EveryKeystrokeRefillsOnlyTheFileList) {
    TypePattern("w");
    // Without a wildcard "w" is a full file name, and no file is called that.
    EXPECT_TRUE(Entries(form::kFileList).empty());
    Type(form::kFileNameEdit, "*");
    EXPECT_EQ(Entries(form::kFileList), (Names{"win.ini"}));

    // The new file matches the pattern and the new folder would belong in the folder list. After
    // the next key only the file may appear, which shows that one list is read again and the other
    // is not.
    Temp().Write("c/windows/wz.txt", "");
    Temp().MakeDir("c/windows/newdir");
    Temp().Write("d/new.txt", "");
    Type(form::kFileNameEdit, "*");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "w**");
    EXPECT_EQ(Entries(form::kFileList), (Names{"win.ini", "wz.txt"}));
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[..]", "[fonts]", "[system]"}));
}

// Every keystroke refreshes the form; the caret must stay where the user put it.
TEST_F(SelectionForm, TypingInTheMiddleOfThePatternKeepsTheCaret) {
    ASSERT_EQ(TextOf(form::kFileNameEdit), "*.*");
    // Two letters are needed here: if the refresh after "r" moved the caret to the end, the "e"
    // would land there and give "r*.*e".
    TypeAt(form::kFileNameEdit, 0, "re");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "re*.*");
    EXPECT_EQ(Entries(form::kFileList), (Names{"readme.txt"}));
    // Position 3 lies just behind the star of "re*.*", so the x goes between star and dot.
    TypeAt(form::kFileNameEdit, 3, "x");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "re*x.*");
}

TEST_F(SelectionForm, FileDoubleClickSetsThePatternAndCountsTheFiles) {
    DoubleClick(form::kFileList, "readme.txt");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "readme.txt");
    // The name has become the pattern and matches only its own file, which gives the count of 1 in
    // the status text.
    EXPECT_EQ(Entries(form::kFileList), (Names{"readme.txt"}));
    EXPECT_EQ(TextOf(form::kStatus), "1 個のファイルが選択されています。");
}

TEST_F(SelectionForm, DoubleClickWithoutAnEntryChangesNothing) {
    TypePattern("nothing.here");
    ASSERT_TRUE(Entries(form::kFileList).empty());
    for (int id : {form::kFileList, form::kFolderList, form::kDriveList}) {
        SCOPED_TRACE(id);
        // Takes away the selection too, so that the double click has neither an entry under it nor
        // a selected one to fall back on.
        View().Item<fw::ListBox>(id).SetCurSel(-1);
        DoubleClickBelowEntries(id);
    }
    EXPECT_EQ(Folder(), "C:\\windows\\");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "nothing.here");
    EXPECT_EQ(TextOf(form::kStatus), strings::kStatusCorner);
}

TEST_F(SelectionForm, OpeningADocumentKeepsFolderAndPatternAndListsEachEntryOnce) {
    DoubleClick(form::kFolderList, "[system]");
    TypePattern("*.drv");
    // The document lies outside the listed folder, so it cannot itself add an entry to the lists
    // compared below. A list filled twice without being emptied would show its entries double.
    const std::string document = Temp().Write("morvan.doc", "");
    ASSERT_TRUE(App().OpenDocumentFile(document));
    EXPECT_EQ(Folder(), "C:\\WINDOWS\\SYSTEM\\");
    EXPECT_EQ(TextOf(form::kFileNameEdit), "*.drv");
    EXPECT_EQ(Entries(form::kFileList), (Names{"sys.drv"}));
    EXPECT_EQ(Entries(form::kFolderList), (Names{"[..]"}));
    EXPECT_EQ(Entries(form::kDriveList), (Names{"[-c-]", "[-d-]"}));
}

TEST_F(SelectionForm, TabWalksTheControlsInTemplateOrder) {
    View().Item<fw::Control>(form::kStart).SetFocus();
    // Focus starts on the Start button, so the sixth Tab has to wrap round to it. The two steps
    // back then run from there in reverse.
    for (int id : {form::kFolderEdit, form::kFolderList, form::kDriveList, form::kFileList,
                   form::kFileNameEdit, form::kStart}) {
        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(View().Item<fw::Control>(id).HasFocus()) << "control " << id;
    }
    for (int id : {form::kFileNameEdit, form::kFileList}) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(View().Item<fw::Control>(id).HasFocus()) << "control " << id;
    }
}

TEST_F(SelectionForm, OptionsCommandOpensTheOptionsDialog) {
    int opened = 0;
    // Runs while the dialog is open: it notes which one it is and then cancels it, so that the
    // command can come to its end. If no dialog opens, `opened` stays 0 and the check against 103
    // fails.
    Hooks().onModal = [&](fw::Dialog& dialog) {
        opened = dialog.Layout().id;
        dialog.PressCancel();
    };
    EXPECT_TRUE(Frame().IsCommandEnabled(32768));
    EXPECT_TRUE(Choose(32768));
    EXPECT_EQ(opened, 103);
    EXPECT_EQ(Hooks().unansweredModals, 0);
}

}  // namespace
