/*
 * Checks the dialog that asks what to do when an output name is taken, opened alone with a path
 * rather than through a conversion. A test stores a naming mode, calls Open with a script that
 * clicks and types while the dialog is modal, and then reads the choice, the extension and the
 * stored mode. The mode has to be stored before Open, because it decides which box starts out
 * checked. The dialog object outlives DoModal so that its result members can still be read.
 */
#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FormTest.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/FrameWindow.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/qt/ExpectMessage.h"
#include "ui/CExistingOutputDlg.h"
#include "ui/CMorvaneApp.h"

namespace {

using Ids = std::vector<int>;
using Choice = ExistingOutputChoice;

namespace ids = res::existing_output;

constexpr int kOk = fw::kIdOk;
// Stands for "no mode stored": StoreMode writes nothing for it, and StoredMode returns it when the
// key is absent. It must differ from the modes used in the cases, 0, 1, 2 and 7.
constexpr int kNoMode = -100;

// The dialog opened on its own over the main window, as the resolver opens it.
class ExistingOutputDlg : public FormTest {
protected:
    // The dialog's window belongs to the main window: it goes first.
    void TearDown() override {
        dialog_.reset();
        FormTest::TearDown();
    }

    // Opens the dialog for `path`; `whileOpen` acts on it and must end it. Returns DoModal's
    // result.
    int Open(const std::function<void(CExistingOutputDlg&)>& whileOpen,
             const std::string& path = "C:\\JOBS\\FOO.TXT") {
        // Kept in a member rather than a local, so that Dialog() can give out m_choice and
        // m_strExt after DoModal has returned.
        dialog_ = std::make_unique<CExistingOutputDlg>(App().Settings());
        dialog_->m_strPath = path;
        // The hook ignores the dialog it is handed and passes the typed one, which lets scripts
        // read members such as m_choice.
        Hooks().onModal = [&](fw::Dialog&) { whileOpen(*dialog_); };
        const int result = dialog_->DoModal();
        // Fails a script that returns without ending the dialog, for instance because its click on
        // OK was refused.
        EXPECT_EQ(Hooks().unansweredModals, 0);
        return result;
    }
    // Valid only after Open, and then it is the dialog opened last.
    CExistingOutputDlg& Dialog() { return *dialog_; }

    void StoreMode(int mode) {
        if (mode != kNoMode)
            App().Settings().Write(keys::kNamingMode, mode);
    }
    int StoredMode() {
        return App().Settings().ReadInt(keys::kNaming, keys::kNamingMode.key, kNoMode);
    }

    // The check boxes that are checked now, in the order 111, 112, 129, 130.
    Ids Checked() {
        // The result is compared as a vector, so expected lists must follow this order too:
        // numbering before "don't ask", never the other way round.
        Ids checked;
        for (int id : {ids::kFindFree, ids::kOverwrite, ids::kChangeExt, ids::kDontAsk}) {
            if (Target().Item<fw::CheckBox>(id).GetCheck() == 1)
                checked.push_back(id);
        }
        return checked;
    }
    std::string ExtText() { return Target().Item<fw::Edit>(ids::kExtension).GetText(); }
    // Goes past the fw control to the Qt label underneath, because the tests need its tooltip,
    // font metrics and width. The cast relies on fw::Static being built on a QLabel.
    QLabel& PathLabel() {
        return *static_cast<QLabel*>(Target().Item<fw::Static>(ids::kPath).Widget());
    }

private:
    std::unique_ptr<CExistingOutputDlg> dialog_;
};

// `storedMode` may be kNoMode, for settings that hold no mode at all.
struct OpeningCase : NamedCase<OpeningCase> {
    int storedMode;
    Ids checked;
};

class ExistingOutputDlgOpening : public ExistingOutputDlg,
                                 public testing::WithParamInterface<OpeningCase> {};

// Without a stored mode the dialog starts like mode 0, with numbering. Mode 2 starts with
// overwriting, and other numbers, 1 as well as the unknown 7, start with changing the extension.
TEST_P(ExistingOutputDlgOpening, ChecksTheAnswerOfTheStoredMode) {
    StoreMode(GetParam().storedMode);
    Open([&](CExistingOutputDlg&) {
        EXPECT_EQ(Checked(), GetParam().checked);
        Click(kOk);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ExistingOutputDlgOpening,
    testing::Values(OpeningCase{"NoModeNumbers", kNoMode, {ids::kFindFree}},
                    OpeningCase{"NumberMode", 0, {ids::kFindFree}},
                    OpeningCase{"AskModeChangesTheExtension", 1, {ids::kChangeExt}},
                    OpeningCase{"OverwriteMode", 2, {ids::kOverwrite}},
                    OpeningCase{"OtherModeChangesTheExtension", 7, {ids::kChangeExt}}),
    CaseName());

TEST_F(ExistingOutputDlg, OpensWithThePathTheProposedExtensionAndTheFocusOnOk) {
    StoreMode(1);
    Open([&](CExistingOutputDlg& dialog) {
        EXPECT_EQ(PathLabel().text().toStdString(), "C:\\JOBS\\FOO.TXT");
        EXPECT_EQ(PathLabel().toolTip().toStdString(), "C:\\JOBS\\FOO.TXT");
        // No extension has been stored here, so this is the fallback; the next test stores one and
        // sees it proposed instead.
        EXPECT_EQ(ExtText(), ".txt");
        EXPECT_TRUE(dialog.Item<fw::Button>(kOk).HasFocus());
        // The dialog's top left corner belongs on that of the frame's client area, so the central
        // widget's origin is turned into screen coordinates to compare with.
        const QPoint client = Frame().Widget()->centralWidget()->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(dialog.Widget()->pos(), client);
        Screenshot("existing_output_dialog");
        Click(kOk);
    });
}

TEST_F(ExistingOutputDlg, ProposesTheStoredExtension) {
    App().Settings().WriteString("Default", "Ext", ".DOC");
    Open([&](CExistingOutputDlg&) {
        EXPECT_EQ(ExtText(), ".DOC");
        Click(kOk);
    });
}

TEST_F(ExistingOutputDlg, LongPathGivesWayInItsMiddle) {
    // Twenty folders make a path of 344 characters, far more than the label can show.
    std::string path = "C:\\";
    for (int i = 0; i < 20; ++i)
        path += "SCANNED-PAGES-" + std::to_string(i) + "\\";
    path += "CHAPTER.TXT";
    Open(
        [&](CExistingOutputDlg&) {
            const QLabel& label = PathLabel();
            const std::string shown = label.text().toStdString();
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix. Drive, first folder and file name must survive the shortening.
            EXPECT_EQ(shown.rfind("C:\\SCANNED-PAGES-0\\", 0), 0u) << shown;
            EXPECT_NE(shown.find("…"), std::string::npos) << shown;
            EXPECT_TRUE(shown.ends_with("\\CHAPTER.TXT")) << shown;
            // Measured in the label's own font, so the check holds whatever font the platform
            // picks; the full path must remain readable in the tooltip.
            EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
            EXPECT_EQ(label.toolTip().toStdString(), path);
            Screenshot("existing_output_long_path");
            Click(kOk);
        },
        path);
}

// `clicks` are made in order on a dialog opened with `storedMode`; `checked` is what remains, in
// the order of Checked().
struct ClickCase : NamedCase<ClickCase> {
    int storedMode;
    Ids clicks;
    Ids checked;
};

class ExistingOutputDlgClicks : public ExistingOutputDlg,
                                public testing::WithParamInterface<ClickCase> {};

// The three answers behave like radio buttons, and "don't ask" is an extra that goes with
// numbering or overwriting only. From mode 0, clicking "don't ask" gives numbering plus "don't
// ask"; clicking the change of extension then takes the choice and clears "don't ask" as well.
TEST_P(ExistingOutputDlgClicks, AnswerBoxesActAsOneChoiceThatCannotBeEmptied) {
    StoreMode(GetParam().storedMode);
    Open([&](CExistingOutputDlg&) {
        for (int id : GetParam().clicks)
            Click(id);
        EXPECT_EQ(Checked(), GetParam().checked);
        Click(kOk);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ExistingOutputDlgClicks,
    testing::Values(
        ClickCase{"CheckedBoxStaysChecked", 0, {ids::kFindFree}, {ids::kFindFree}},
        ClickCase{"AnotherBoxTakesTheChoice", 0, {ids::kOverwrite}, {ids::kOverwrite}},
        ClickCase{"ChangeExtensionTakesTheChoice", 2, {ids::kChangeExt}, {ids::kChangeExt}},
        ClickCase{"CheckedChangeExtensionStaysChecked", 1, {ids::kChangeExt}, {ids::kChangeExt}},
        ClickCase{"DontAskRefusedWithChangeExtension", 1, {ids::kDontAsk}, {ids::kChangeExt}},
        ClickCase{"DontAskGoesWithNumbering", 0, {ids::kDontAsk}, {ids::kFindFree, ids::kDontAsk}},
        ClickCase{"DontAskGoesWithOverwriting",
                  1,
                  {ids::kOverwrite, ids::kDontAsk},
                  {ids::kOverwrite, ids::kDontAsk}},
        ClickCase{"DontAskUnchecksAgain", 0, {ids::kDontAsk, ids::kDontAsk}, {ids::kFindFree}},
        ClickCase{"ChangeExtensionClearsDontAsk",
                  0,
                  {ids::kDontAsk, ids::kChangeExt},
                  {ids::kChangeExt}}),
    CaseName());

// `refused` means that the typed text is wiped from the box and a message appears.
struct GuardCase : NamedCase<GuardCase> {
    std::string typed;
    bool refused;
};

class ExistingOutputDlgGuard : public ExistingOutputDlg,
                               public testing::WithParamInterface<GuardCase> {};

// The text is typed key by key, so "html" is accepted up to "htm" and the box is emptied at the
// last letter. ".html" and "xhtml" pass because the whole text never equals the word at any key;
// letter case makes no difference.
TEST_P(ExistingOutputDlgGuard, RefusesOnlyTheWholeWordHtml) {
    StoreMode(1);
    Open([&](CExistingOutputDlg&) {
        // Choosing overwriting first shows that neither typing an extension nor having it refused
        // moves the choice back to changing the extension.
        Click(ids::kOverwrite);
        // The box opens with a proposed extension, which would otherwise mix with the typed text.
        Target().Item<fw::Edit>(ids::kExtension).SetText("");
        Type(ids::kExtension, GetParam().typed);
        EXPECT_EQ(ExtText(), GetParam().refused ? "" : GetParam().typed);
        EXPECT_EQ(Checked(), Ids{ids::kOverwrite});
        Click(kOk);
    });
    if (GetParam().refused) {
        ExpectOnlyMessage(
            Hooks(), {strings::kForbiddenExtension, res::kIdExistingOutput, MessageIcon::None, 1});
    } else {
        EXPECT_TRUE(Hooks().messages.empty());
        EXPECT_EQ(Hooks().beeps, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, ExistingOutputDlgGuard,
    testing::Values(GuardCase{"Lower", "html", true}, GuardCase{"Upper", "HTML", true},
                    GuardCase{"Mixed", "Html", true}, GuardCase{"WithDot", ".html", false},
                    GuardCase{"Shorter", "htm", false}, GuardCase{"Longer", "xhtml", false}),
    CaseName());

// Only OK ends this dialog, so that the conversion always gets an answer. Escape and the close box
// must also leave the box and the extension as they were.
TEST_F(ExistingOutputDlg, EscAndTheCloseBoxLeaveItOpenAndUnchanged) {
    StoreMode(0);
    const int result = Open([&](CExistingOutputDlg& dialog) {
        Click(ids::kOverwrite);
        PressKey(Qt::Key_Escape);
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Widget()->close();
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_TRUE(dialog.Widget()->isVisible());
        EXPECT_EQ(Checked(), Ids{ids::kOverwrite});
        EXPECT_EQ(ExtText(), ".txt");
        Click(kOk);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(result, fw::kIdOk);
    EXPECT_EQ(Dialog().m_choice, Choice::Overwrite);
}

TEST_F(ExistingOutputDlg, OkWithoutAnAnswerSaysErrorAndStaysOpen) {
    StoreMode(1);
    Open([&](CExistingOutputDlg& dialog) {
        // Set directly, because a click on a checked answer leaves it checked and the user's way
        // cannot reach this state.
        Target().Item<fw::CheckBox>(ids::kChangeExt).SetCheck(0);
        Click(kOk);
        EXPECT_TRUE(dialog.IsOpen());
        ExpectOnlyMessage(Hooks(),
                          {strings::kNoAnswer, res::kIdExistingOutput, MessageIcon::None, 1});
        // The refused OK has not touched the choice; it changes only with the second OK below.
        EXPECT_EQ(dialog.m_choice, Choice::ChangeExtension);
        Click(ids::kFindFree);
        Click(kOk);
    });
    EXPECT_EQ(Dialog().m_choice, Choice::FindFreeNumber);
    EXPECT_EQ(StoredMode(), 1);
}

// `storedAfter` is the naming mode found in the settings after OK; the test starts from mode 1.
struct AnswerCase : NamedCase<AnswerCase> {
    Ids clicks;
    ExistingOutputChoice choice;
    int storedAfter;
};

class ExistingOutputDlgAnswer : public ExistingOutputDlg,
                                public testing::WithParamInterface<AnswerCase> {};

// With "don't ask" checked, numbering stores 0 and overwriting 2. Without it the mode stays 1 and
// the next taken name asks again, as it does after a changed extension, which cannot go with
// "don't ask".
TEST_P(ExistingOutputDlgAnswer, OkStoresTheModeOnlyWhenNotToAskAgain) {
    StoreMode(1);
    Open([&](CExistingOutputDlg&) {
        for (int id : GetParam().clicks)
            Click(id);
        Target().Item<fw::Edit>(ids::kExtension).SetText("");
        Type(ids::kExtension, ".OUT");
        Click(kOk);
    });
    EXPECT_EQ(Dialog().m_choice, GetParam().choice);
    EXPECT_EQ(Dialog().m_strExt, ".OUT");
    EXPECT_EQ(StoredMode(), GetParam().storedAfter);
    // The typed extension is handed over in m_strExt only. Getting the fallback back proves that
    // nothing was written under this key.
    EXPECT_EQ(App().Settings().ReadString("Default", "Ext", "<none>"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExistingOutputDlgAnswer,
    testing::Values(
        AnswerCase{"NumberingForGood", {ids::kFindFree, ids::kDontAsk}, Choice::FindFreeNumber, 0},
        AnswerCase{"OverwritingForGood", {ids::kOverwrite, ids::kDontAsk}, Choice::Overwrite, 2},
        AnswerCase{"NumberingOnce", {ids::kFindFree}, Choice::FindFreeNumber, 1},
        AnswerCase{"OverwritingOnce", {ids::kOverwrite}, Choice::Overwrite, 1},
        AnswerCase{"ChangedExtension", {}, Choice::ChangeExtension, 1}),
    CaseName());

// A mode to keep that cannot be stored is told; the answer still holds for this file.
TEST_F(ExistingOutputDlg, ModeThatCannotBeStoredIsToldAndTheAnswerHolds) {
    // Mode 1 is stored before the fault is set up, since this write has to succeed.
    StoreMode(1);
    FaultyFileSystem faulty;
    const std::string settings = App().Settings().Path();
    // Only a rename onto the settings file fails, as on a read-only file system; 0 lets other
    // renames through.
    faulty.renameFault = [&](const std::string&, const std::string& to) {
        return to == settings ? EROFS : 0;
    };
    const int result = Open([&](CExistingOutputDlg&) {
        Click(ids::kOverwrite);
        Click(ids::kDontAsk);
        Click(kOk);
    });
    EXPECT_EQ(result, kOk);
    EXPECT_EQ(Dialog().m_choice, Choice::Overwrite);
    ExpectOnlyMessage(Hooks(), {std::string(strings::kSettingsNotSaved) + "\n" + settings,
                                res::kIdExistingOutput});
    // The failed save must not linger in the store either: reading gives the old mode, so the next
    // taken name asks again.
    EXPECT_EQ(StoredMode(), 1);
}

}  // namespace
