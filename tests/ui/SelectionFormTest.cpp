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
#include "res/Strings.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

using Names = std::vector<std::string>;

constexpr int kFolderBox = 102;
constexpr int kFolderList = 103;
constexpr int kDriveList = 104;
constexpr int kFileList = 105;
constexpr int kStart = 106;
constexpr int kFileNameBox = 107;
constexpr int kStatus = 108;

// A small disk: C: holds a Windows folder with a system folder, a two-level folder and a few
// files in its root; D: one file and one folder.
class SelectionForm : public FormTest {
protected:
    explicit SelectionForm(std::string startIn = "c/windows") : startIn_(std::move(startIn)) {}

    void BeforeStart() override {
        Temp().Write("c/windows/win.ini", "[windows]\n");
        Temp().Write("c/windows/readme.txt", "read me\n");
        Temp().Write("c/windows/NOTEPAD.EXE", "MZ");
        Temp().Write("c/windows/.hidden", "");
        std::filesystem::permissions(Temp() / "c/windows/readme.txt",
                                     std::filesystem::perms::owner_read);
        Temp().Write("c/windows/system/sys.drv", "");
        Temp().MakeDir("c/windows/fonts");
        Temp().Write("c/a/b/note.txt", "");
        Temp().Write("c/TEMP1.TXT", "");
        Temp().Write("c/tempo.doc", "");
        Temp().Write("c/other.txt", "");
        Temp().Write("d/disk.txt", "");
        Temp().MakeDir("d/data");
        ChangeFolder(Temp() / startIn_);
    }

    std::string Folder() { return TextOf(kFolderBox); }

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
    EXPECT_EQ(TextOf(kFileNameBox), "*.*");
    EXPECT_EQ(TextOf(kStatus), strings::kStatusCorner);
    EXPECT_EQ(Entries(kFileList), (Names{"NOTEPAD.EXE", "readme.txt", "win.ini"}));
    EXPECT_EQ(Entries(kFolderList), (Names{"[..]", "[fonts]", "[system]"}));
    EXPECT_EQ(Entries(kDriveList), (Names{"[-c-]", "[-d-]"}));
    Screenshot("selection_form");
}

TEST_F(SelectionForm, MainWindowHoldsTheFormExactly) {
    QMainWindow& frame = *Frame().Widget();
    ASSERT_NE(frame.centralWidget(), nullptr);
    EXPECT_EQ(frame.centralWidget(), View().Widget());
    EXPECT_EQ(frame.centralWidget()->size(), View().Widget()->size());
    const QRect formArea(View().Widget()->mapTo(&frame, QPoint(0, 0)), View().Widget()->size());
    EXPECT_EQ(formArea.bottomRight(), frame.rect().bottomRight());
}

TEST_F(SelectionFormInRoot, FirstStartInARootHasOneBackslashAndNoParent) {
    EXPECT_EQ(Folder(), "C:\\");
    EXPECT_EQ(Entries(kFolderList), (Names{"[a]", "[windows]"}));
    EXPECT_EQ(Entries(kFileList), (Names{"other.txt", "TEMP1.TXT", "tempo.doc"}));
}

TEST_F(SelectionFormDeepDown, ParentEntryWalksUpToTheRoot) {
    EXPECT_EQ(Folder(), "C:\\a\\b\\");
    EXPECT_EQ(Entries(kFileList), (Names{"note.txt"}));

    DoubleClick(kFolderList, "[..]");
    EXPECT_EQ(Folder(), "C:\\A\\");
    EXPECT_EQ(Entries(kFolderList), (Names{"[..]", "[b]"}));
    EXPECT_TRUE(Entries(kFileList).empty());

    DoubleClick(kFolderList, "[..]");
    EXPECT_EQ(Folder(), "C:\\");
    EXPECT_EQ(Entries(kFolderList), (Names{"[a]", "[windows]"}));
    EXPECT_EQ(Entries(kFileList), (Names{"other.txt", "TEMP1.TXT", "tempo.doc"}));
    EXPECT_EQ(TextOf(kFileNameBox), "*.*");
}

TEST_F(SelectionForm, SubfolderEntryLeadsIntoItInCapitals) {
    DoubleClick(kFolderList, "[system]");
    EXPECT_EQ(Folder(), "C:\\WINDOWS\\SYSTEM\\");
    EXPECT_EQ(Entries(kFolderList), (Names{"[..]"}));
    EXPECT_EQ(Entries(kFileList), (Names{"sys.drv"}));
    EXPECT_EQ(Entries(kDriveList), (Names{"[-c-]", "[-d-]"}));
}

TEST_F(SelectionForm, FolderTypedButNotTakenIsDiscardedByADoubleClick) {
    Type(kFolderBox, "FONTS\\");
    DoubleClick(kFolderList, "[system]");
    EXPECT_EQ(Folder(), "C:\\WINDOWS\\SYSTEM\\");
}

struct DriveCase {
    const char* name;
    std::string entry;
    std::string folder;
    Names folders;
    Names files;

    friend void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }
};

class SelectionFormDrives : public SelectionForm, public testing::WithParamInterface<DriveCase> {};

TEST_P(SelectionFormDrives, DriveEntryGoesToTheRootOfAnotherDriveOnly) {
    const DriveCase& c = GetParam();
    DoubleClick(kDriveList, c.entry);
    EXPECT_EQ(Folder(), c.folder);
    EXPECT_EQ(Entries(kFolderList), c.folders);
    EXPECT_EQ(Entries(kFileList), c.files);
    EXPECT_EQ(Entries(kDriveList), (Names{"[-c-]", "[-d-]"}));
}

INSTANTIATE_TEST_SUITE_P(
    Drives, SelectionFormDrives,
    testing::Values(DriveCase{"CurrentDriveKeepsTheFolder",
                              "[-c-]",
                              "C:\\windows\\",
                              {"[..]", "[fonts]", "[system]"},
                              {"NOTEPAD.EXE", "readme.txt", "win.ini"}},
                    DriveCase{"OtherDriveGivesItsRoot", "[-d-]", "D:\\", {"[data]"}, {"disk.txt"}}),
    [](const testing::TestParamInfo<DriveCase>& info) { return info.param.name; });

TEST_F(SelectionFormInRoot, FolderTypedWithoutBackslashIsJoinedAsTyped) {
    Type(kFolderBox, "TEMP");
    ASSERT_EQ(TextOf(kFolderBox), "C:\\TEMP");
    // A change of the pattern takes both boxes: "C:\TEMP" + "*.*".
    Type(kFileNameBox, "*");
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(kFileNameBox), "*.*");
    EXPECT_EQ(Entries(kFileList), (Names{"TEMP1.TXT", "tempo.doc"}));
    EXPECT_EQ(Entries(kFolderList), (Names{"[a]", "[windows]"}));
    EXPECT_EQ(TextOf(kFolderBox), "C:\\TEMP");
}

TEST_F(SelectionForm, EveryKeystrokeRefillsOnlyTheFileList) {
    TypePattern("w");
    EXPECT_TRUE(Entries(kFileList).empty());
    Type(kFileNameBox, "*");
    EXPECT_EQ(Entries(kFileList), (Names{"win.ini"}));

    Temp().Write("c/windows/wz.txt", "");
    Temp().MakeDir("c/windows/newdir");
    Temp().Write("d/new.txt", "");
    Type(kFileNameBox, "*");
    EXPECT_EQ(TextOf(kFileNameBox), "w**");
    EXPECT_EQ(Entries(kFileList), (Names{"win.ini", "wz.txt"}));
    EXPECT_EQ(Entries(kFolderList), (Names{"[..]", "[fonts]", "[system]"}));
}

// Every keystroke refreshes the form; the caret must stay where the user put it.
TEST_F(SelectionForm, TypingInTheMiddleOfThePatternKeepsTheCaret) {
    ASSERT_EQ(TextOf(kFileNameBox), "*.*");
    TypeAt(kFileNameBox, 0, "re");
    EXPECT_EQ(TextOf(kFileNameBox), "re*.*");
    EXPECT_EQ(Entries(kFileList), (Names{"readme.txt"}));
    TypeAt(kFileNameBox, 3, "x");
    EXPECT_EQ(TextOf(kFileNameBox), "re*x.*");
}

TEST_F(SelectionForm, FileDoubleClickSetsThePatternAndCountsTheFiles) {
    DoubleClick(kFileList, "readme.txt");
    EXPECT_EQ(TextOf(kFileNameBox), "readme.txt");
    EXPECT_EQ(Entries(kFileList), (Names{"readme.txt"}));
    EXPECT_EQ(TextOf(kStatus), "1 個のファイルが選択されています。");
}

TEST_F(SelectionForm, DoubleClickWithoutAnEntryChangesNothing) {
    TypePattern("nothing.here");
    ASSERT_TRUE(Entries(kFileList).empty());
    for (int id : {kFileList, kFolderList, kDriveList}) {
        SCOPED_TRACE(id);
        View().Item<fw::ListBox>(id).SetCurSel(-1);
        DoubleClickBelowEntries(id);
    }
    EXPECT_EQ(Folder(), "C:\\windows\\");
    EXPECT_EQ(TextOf(kFileNameBox), "nothing.here");
    EXPECT_EQ(TextOf(kStatus), strings::kStatusCorner);
}

TEST_F(SelectionForm, OpeningADocumentKeepsFolderAndPatternAndListsEachEntryOnce) {
    DoubleClick(kFolderList, "[system]");
    TypePattern("*.drv");
    const std::string document = Temp().Write("morvan.doc", "");
    ASSERT_TRUE(App().OpenDocumentFile(document));
    EXPECT_EQ(Folder(), "C:\\WINDOWS\\SYSTEM\\");
    EXPECT_EQ(TextOf(kFileNameBox), "*.drv");
    EXPECT_EQ(Entries(kFileList), (Names{"sys.drv"}));
    EXPECT_EQ(Entries(kFolderList), (Names{"[..]"}));
    EXPECT_EQ(Entries(kDriveList), (Names{"[-c-]", "[-d-]"}));
}

TEST_F(SelectionForm, TabWalksTheControlsInTemplateOrder) {
    View().Item<fw::Control>(kStart).SetFocus();
    for (int id : {kFolderBox, kFolderList, kDriveList, kFileList, kFileNameBox, kStart}) {
        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(View().Item<fw::Control>(id).HasFocus()) << "control " << id;
    }
    for (int id : {kFileNameBox, kFileList}) {
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(View().Item<fw::Control>(id).HasFocus()) << "control " << id;
    }
}

TEST_F(SelectionForm, OptionsCommandOpensTheOptionsDialog) {
    int opened = 0;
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
