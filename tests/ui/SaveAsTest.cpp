/*
 * Drives the Save and Save As commands of a running window, with the file dialog answered from a
 * hook, and checks the file on disk, the document's path, the recent files and the messages shown.
 * SaveAsFile gives the answer and chooses the command; the two recent-file helpers then read the
 * application's own list and the menu made from it. The hooks gather proposals and messages as a
 * test goes on, so a count covers all its commands so far unless it clears them. The last tests
 * build the real dialog without showing it and read its widgets and models.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fw/Controls.h"
#include "fw/Document.h"
#include "fw/FrameWindow.h"
#include "fw/QtText.h"
#include "fw/SaveFileDialog.h"
#include "res/ControlIds.h"
#include "settings/RecentFileList.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

constexpr int kSave = 57603;
constexpr int kSaveAs = 57604;

class SaveAs : public WindowTest {
protected:
    // Save As answered with `hostPath`.
    void SaveAsFile(const std::string& hostPath) {
        // The answer has to be in place before the command is chosen, because the dialog is asked
        // for while Choose runs.
        Hooks().saveFileName = hostPath;
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(Choose(kSaveAs));
    }

    // Gives one string for each slot, used or not: after a single save the result is {path, "",
    // "", ""}, and the tests compare all four.
    std::vector<std::string> RecentEntries() {
        std::vector<std::string> entries;
        for (int i = 0; i < RecentFileList::kSize; ++i)
            entries.push_back(App().RecentFiles().Entry(i));
        return entries;
    }

    // The recent-file items of the File pull-down as it opens now.
    std::vector<MenuEntry> RecentItems(const std::string& screenshotName = "") {
        std::vector<MenuEntry> items;
        for (const MenuEntry& entry : OpenMenu(0, screenshotName)) {
            // The range spans four command numbers, one per recent-file slot: the first item has
            // 57616, the second 57617. Other entries of the pull-down are left out.
            if (entry.command >= 57616 && entry.command <= 57619)
                items.push_back(entry);
        }
        return items;
    }
};

// Returns -1 when there is no such file, so a result of 0 proves that an empty file exists. stat
// follows links; the link test calls lstat instead.
off_t SizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

TEST_F(SaveAs, ProposesTheDocumentNameAndWritesAnEmptyFile) {
    const std::string path = DriveD() + "/Morvan";
    SaveAsFile(path);
    EXPECT_EQ(Hooks().saveDialogProposals, (std::vector<std::string>{"Morvan"}));
    EXPECT_EQ(SizeOf(path), 0);
    EXPECT_EQ(App().ActiveDocument()->PathName(), path);
    EXPECT_EQ(RecentEntries(), (std::vector<std::string>{path, "", "", ""}));
    EXPECT_TRUE(Hooks().messages.empty());
}

TEST_F(SaveAs, EmptiesAFileThatIsThereAlready) {
    // The file starts with nine bytes, so a size of 0 afterwards can only come from the save.
    const std::string path = Temp().Write("d/old.txt", "some text");
    SaveAsFile(path);
    EXPECT_EQ(SizeOf(path), 0);
}

// The chosen name's entry is replaced; a file a link there points to is never emptied.
TEST_F(SaveAs, ReplacesALinkAtTheNameNotWhatItPointsTo) {
    const std::string target = Temp().Write("elsewhere/keep.txt", "keep me");
    const std::string path = DriveD() + "/link.txt";
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    SaveAsFile(path);
    EXPECT_EQ(ReadBytes(target), "keep me");
    // lstat looks at the entry itself. stat would report on a link's target and could not tell a
    // link from the regular file expected in its place.
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_size, 0);
}

TEST_F(SaveAs, CancelWritesNothing) {
    // An empty optional stands for a cancelled dialog. The proposal is recorded all the same,
    // which shows that the dialog was reached.
    Hooks().saveFileName.reset();
    ASSERT_TRUE(Choose(kSaveAs));
    EXPECT_EQ(Hooks().saveDialogProposals.size(), 1u);
    EXPECT_TRUE(App().ActiveDocument()->PathName().empty());
    EXPECT_TRUE(App().RecentFiles().IsEmpty());
}

TEST_F(SaveAs, LeavesTheCaptionAsItWas) {
    SaveAsFile(DriveD() + "/Report");
    EXPECT_EQ(Frame().Widget()->windowTitle(), "Morvane for Windows");
    Screenshot("main_window_after_save_as");
}

// The list goes from {a} to {b, a}, and the third save moves a back to the front instead of adding
// it again.
TEST_F(SaveAs, PutsThePathAtTheTopOfTheRecentFilesOnceOnly) {
    const std::string a = DriveD() + "/a";
    const std::string b = DriveD() + "/b";
    SaveAsFile(a);
    SaveAsFile(b);
    SaveAsFile(a);
    EXPECT_EQ(RecentEntries(), (std::vector<std::string>{a, b, "", ""}));
    const std::vector<MenuEntry> items = RecentItems("menu_file_recent");
    // The list has four slots, but the two empty ones make no menu item.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].caption, "&1 " + a);
    EXPECT_EQ(items[0].command, 57616);
    EXPECT_TRUE(items[0].enabled);
    EXPECT_EQ(items[1].caption, "&2 " + b);
    EXPECT_EQ(items[1].command, 57617);
}

TEST_F(SaveAs, AFifthPathDropsTheOldestAndTheMenuShowsFour) {
    // After four saves the list reads 4, 3, 2, 1. The fifth goes in front and pushes "1" out, so
    // "2" ends up in the last slot.
    for (const char* name : {"1", "2", "3", "4", "5"})
        SaveAsFile(DriveD() + "/" + name);
    EXPECT_EQ(RecentEntries(), (std::vector<std::string>{DriveD() + "/5", DriveD() + "/4",
                                                         DriveD() + "/3", DriveD() + "/2"}));
    const std::vector<MenuEntry> items = RecentItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].caption, "&4 " + DriveD() + "/2");
    // Opening the pull-down again rebuilds the items in place, never adding to them.
    EXPECT_EQ(RecentItems().size(), 4u);
}

TEST_F(SaveAs, PathsInTheWorkingFolderAreShownWithoutIt) {
    // The working folder is the one standing for C:, so only the file's name is left in the
    // caption. The other tests save under D: and see full paths.
    SaveAsFile(DriveC() + "/Morvan");
    const std::vector<MenuEntry> items = RecentItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].caption, "&1 Morvan");
}

TEST_F(SaveAs, AmpersandsInPathsAreShownAsTheyAre) {
    SaveAsFile(DriveD() + "/R&D");
    const std::vector<MenuEntry> items = RecentItems();
    ASSERT_EQ(items.size(), 1u);
    // A single ampersand in a menu caption marks the access key, so the one in the path is doubled
    // while the one before the slot's digit stays single: R&D becomes "&1 .../R&&D".
    EXPECT_EQ(items[0].caption, "&1 " + DriveD() + "/R&&D");
}

TEST_F(SaveAs, SaveWritesToTheDocumentsPathWithoutAsking) {
    const std::string path = DriveD() + "/Morvan";
    SaveAsFile(path);
    // Fills the file with 17 bytes behind the program's back, so that size 0 at the end shows Save
    // wrote it again and did not just skip an unchanged document.
    Temp().Write("d/Morvan", "changed meanwhile");
    ASSERT_TRUE(Choose(kSave));
    // The one proposal comes from SaveAsFile; Save has added none.
    EXPECT_EQ(Hooks().saveDialogProposals.size(), 1u);
    EXPECT_EQ(SizeOf(path), 0);
}

TEST_F(SaveAs, SaveOfANewDocumentAsksForANameFirst) {
    // The new document has no path yet, so Save takes the same way through the dialog as Save As
    // and needs an answer waiting.
    Hooks().saveFileName = DriveD() + "/first";
    ASSERT_TRUE(Choose(kSave));
    EXPECT_EQ(Hooks().saveDialogProposals, (std::vector<std::string>{"Morvan"}));
    EXPECT_EQ(SizeOf(DriveD() + "/first"), 0);
}

TEST_F(SaveAs, SaveAsProposesTheDocumentsPathOnceItHasOne) {
    const std::string path = DriveD() + "/Morvan";
    SaveAsFile(path);
    SaveAsFile(path);
    // The first proposal is the default name of a document without a path, the second the full
    // path which the first save gave it.
    EXPECT_EQ(Hooks().saveDialogProposals, (std::vector<std::string>{"Morvan", path}));
}

TEST_F(SaveAs, SaveAsksAgainWhenTheFileHasGone) {
    const std::string path = DriveD() + "/Morvan";
    SaveAsFile(path);
    // The document still holds its path after this, but the file is no longer there. Save then
    // asks for a name, which makes the second proposal.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    Hooks().saveFileName = path;
    ASSERT_TRUE(Choose(kSave));
    EXPECT_EQ(Hooks().saveDialogProposals.size(), 2u);
    EXPECT_EQ(SizeOf(path), 0);
}

// One save that must be refused, with the message it must show; `name` only labels the case in a
// failure report.
struct Failure {
    const char* name;
    std::string relative;  // below the temporary folder
    std::string text;      // %1 is the path
};

TEST_F(SaveAs, FailuresAreReportedAndLeaveTheRecentFilesAlone) {
    Temp().MakeDir("d/folder");
    Temp().Write("d/file", "");
    const std::string pipe = Temp() / "d/pipe";
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a save
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The message depends on what is wrong. A path whose folder part is missing or is a file gets
    // the "not found" text with the path on its own first line; a name taken by a folder or a pipe
    // gets the "cannot write" text with the path inside the sentence.
    const Failure cases[] = {
        {"MissingFolder", "d/none/Morvan",
         "%1\nこのファイルは見つかりません。\nパスとファイル名が正しいことを確認してから設定して"
         "ください。"},
        {"FolderPartIsAFile", "d/file/Morvan",
         "%1\nこのファイルは見つかりません。\nパスとファイル名が正しいことを確認してから設定して"
         "ください。"},
        {"NameOfAFolder", "d/folder",
         "他のマシンがオープンしたか又は書き込み禁止のため、%1 へ書き込むことができません。"},
        // A pipe or a device is no document either: its node is never replaced by a file.
        {"NameOfAPipe", "d/pipe",
         "他のマシンがオープンしたか又は書き込み禁止のため、%1 へ書き込むことができません。"},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of the case before would otherwise be counted too, and the size of 1 below
        // would fail from the second case on.
        Hooks().messages.clear();
        const std::string path = Temp() / c.relative;
        SaveAsFile(path);
        ASSERT_EQ(Hooks().messages.size(), 1u);
        std::string expected = c.text;
        // Swaps the two characters "%1" for the path. Every text must contain the mark: without it
        // find returns npos and replace throws.
        expected.replace(expected.find("%1"), 2, path);
        EXPECT_EQ(Hooks().messages[0].text, expected);
        EXPECT_EQ(Hooks().messages[0].caption, "Morvane for Windows");
        EXPECT_EQ(Hooks().messages[0].icon, MessageIcon::Exclamation);
        // All cases share one window and document, so these two checks also show that no earlier
        // case has left a path behind.
        EXPECT_TRUE(App().RecentFiles().IsEmpty());
        EXPECT_TRUE(App().ActiveDocument()->PathName().empty());
    }
    // What stood in the way must still be there after the refusals, and the pipe must still be a
    // pipe.
    EXPECT_TRUE(Exists(Temp() / "d/folder"));
    EXPECT_TRUE(Exists(Temp() / "d/file"));
    struct stat info {};
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SaveAs, ShortcutSaves) {
    Hooks().saveFileName = DriveD() + "/keyed";
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Hooks().saveDialogProposals.size(), 1u);
    EXPECT_EQ(SizeOf(DriveD() + "/keyed"), 0);
}

// The real dialog, built as Save As builds it and looked at without being shown.
TEST_F(SaveAs, DialogListsEveryFileUnderItsOneType) {
    const std::string folder = Temp().MakeDir("c/docs");
    Temp().Write("c/docs/README", "");
    Temp().Write("c/docs/a.txt", "");
    const auto dialog = fw::MakeSaveFileDialog(Frame().Widget(), folder + "/NEW.DOC");
    EXPECT_EQ(fw::FromQt(dialog->windowTitle()), "名前を付けて保存");
    // "fileTypeCombo", like "buttonBox" in the next test, is the object name Qt gives the widget
    // inside its own dialog. The lookup returns null if no such widget exists, hence the ASSERT
    // before its use.
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(fw::FromQt(types->itemText(0)), "すべてのﾌｧｲﾙ (*.*)");
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // Applies the dialog's filters to the real folder. README has no dot, so a filter that took
    // the "*.*" of the caption literally would miss it.
    const QStringList listed =
        QDir(fw::ToQt(folder)).entryList(model->nameFilters(), QDir::Files, QDir::Name);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("README"), QStringLiteral("a.txt")}));
}

std::vector<std::string> TextsOf(const QList<QAbstractButton*>& buttons) {
    std::vector<std::string> texts;
    for (const QAbstractButton* button : buttons)
        texts.push_back(fw::FromQt(button->text()));
    return texts;
}

// Qt's own texts (the save dialog's, an edit box's context menu) are Japanese as well.
TEST_F(SaveAs, QtsOwnTextsAreJapanese) {
    const auto dialog = fw::MakeSaveFileDialog(Frame().Widget(), "NEW.DOC");
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(TextsOf(buttons->buttons()), (std::vector<std::string>{"保存(&S)", "キャンセル"}));
    std::vector<std::string> labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels.push_back(fw::FromQt(label->text()));
    EXPECT_NE(std::find(labels.begin(), labels.end(), "ファイル名(&N):"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "ファイルの種類:"), labels.end());
    Screenshot("save_dialog", *dialog);
}

// The details of the list are Japanese too: sizes, dates and the kind of every entry.
TEST_F(SaveAs, DetailsOfTheListAreJapanese) {
    const std::string folder = Temp().MakeDir("details");
    // 37 bytes is small enough to be shown as a plain count of bytes, without rounding to a larger
    // unit.
    Temp().Write("details/a.txt", std::string(37, 'x'));
    Temp().MakeDir("details/sub");
    const auto dialog = fw::MakeSaveFileDialog(Frame().Widget(), folder + "/NEW.DOC");
    dialog->setViewMode(QFileDialog::Detail);
    auto* files = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    ASSERT_NE(dialog->proxyModel(), nullptr);
    // The details of an entry as the list shows them, through the dialog's own model.
    std::map<std::string, std::vector<std::string>> rows;
    for (const char* name : {"a.txt", "sub"}) {
        const QModelIndex entry = files->index(fw::ToQt(folder + "/" + name));
        // Column 0 is the name, so the loop reads size, kind and date, and rows[name][n] holds
        // column n + 1. The proxy supplies the texts the list shows; the file model beneath it
        // only serves to find the cell.
        for (int column = 1; column < 4; ++column) {
            const QModelIndex cell = files->index(entry.row(), column, entry.parent());
            rows[name].push_back(
                fw::FromQt(dialog->proxyModel()->mapFromSource(cell).data().toString()));
        }
    }
    EXPECT_EQ(rows["a.txt"][0], "37 バイト");
    EXPECT_EQ(rows["a.txt"][1], "txt ﾌｧｲﾙ");
    EXPECT_EQ(rows["sub"][1], "ﾌｫﾙﾀﾞ");
    // The expected date is made from the file's own time, so the check holds whatever the day or
    // time zone.
    const QDateTime modified = QFileInfo(fw::ToQt(folder + "/a.txt")).lastModified();
    EXPECT_EQ(
        rows["a.txt"][2],
        fw::FromQt(
            QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat)));
    // An English month name or "am" and "pm" would bring in small Latin letters.
    EXPECT_EQ(rows["a.txt"][2].find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    Screenshot("save_dialog_details", *dialog);

    auto* edit = qobject_cast<QLineEdit*>(View().Item<fw::Edit>(res::form::kFileNameEdit).Widget());
    ASSERT_NE(edit, nullptr);
    // Qt hands the new menu to the caller, who must delete it.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        // Separators carry no text of their own and would put empty strings among the captions.
        if (!action->isSeparator())
            items.push_back(fw::FromQt(action->text()));
    }
    EXPECT_EQ(items,
              (std::vector<std::string>{"元に戻す(&U)\tCtrl+Z", "やり直す(&R)\tCtrl+Y",
                                        "切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C",
                                        "貼り付け(&P)\tCtrl+V", "削除", "すべてを選択\tCtrl+A"}));
}

}  // namespace
