#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "res/ControlIds.h"
#include "res/Resources.h"
#include "support/NamedCase.h"
#include "ui/CMorvaneView.h"
#include "ui/OptionsDlgFixture.h"

namespace {

namespace ids = res::options;

// The options dialog and Start on the one file READ.TXT, whose output name READ.OUT is taken.
class OptionsDlgAndStart : public OptionsDlgTest {
protected:
    void BeforeStart() override {
        Temp().Write("c/READ.TXT", "a socio-\r\neconomic  study\r\n");
        Temp().Write("c/READ.OUT", "taken\r\n");
        SettingsStore settings(Paths().SettingsFile());
        settings.WriteString("Default", "Ext", ".OUT");
    }
    void SetUp() override {
        OptionsDlgTest::SetUp();
        View().Item<fw::Edit>(res::form::kFileNameEdit).SetText("");
        Type(res::form::kFileNameEdit, "READ.TXT");
    }

    // Presses Start. Every existing-output question is answered with Overwrite; with an
    // `options` script, the first question opens the options dialog before it is answered and
    // the script runs in it.
    int StartRun(const std::function<void(fw::Dialog&)>& options) {
        int questions = 0;
        Hooks().onModal = [&](fw::Dialog& dialog) {
            if (dialog.Layout().id == res::kIdOptions) {
                options(dialog);
                return;
            }
            ASSERT_EQ(dialog.Layout().id, res::kIdExistingOutput);
            if (++questions == 1 && options) {
                ASSERT_TRUE(Choose(res::kIdOptionsCommand));
            }
            Click(res::existing_output::kOverwrite);
            dialog.PressOk();
        };
        Click(res::form::kStart);
        Hooks().onModal = nullptr;
        return questions;
    }

    std::string Output(const std::string& name = "READ.OUT") const {
        return ReadBytes(Temp() / ("c/" + name));
    }
};

// Changes made in the options dialog while a run is suspended in its existing-output question:
// the run keeps the words and clean-up options it read at its Start, the next Start uses the
// new ones.
TEST_F(OptionsDlgAndStart, ChangesDuringARunReachTheNextStartOnly) {
    Settings().Write(keys::kNamingMode, 1);
    const int questions = StartRun([&](fw::Dialog& options) {
        Type(ids::kWord, "socio-");
        Click(ids::kAdd);
        Click(ids::kDelSpac3);
        options.PressOk();
        EXPECT_FALSE(options.IsOpen());
    });
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Output(), "a socioeconomic\r\n study\r\n");
    EXPECT_EQ(ListBytes(), "socio-\r\n");

    EXPECT_EQ(StartRun(nullptr), 1);
    EXPECT_EQ(Output(), "a socio-economic\r\nstudy\r\n");
    EXPECT_EQ(Hooks().unansweredModals, 0);
    EXPECT_TRUE(Hooks().messages.empty());
}

struct OptionCase : NamedCase<OptionCase> {
    std::vector<int> clicks;
    std::vector<std::pair<int, std::string>> texts;  // edit box, its new text
    int questions;
    std::string output;  // the file that the Start writes
    std::string bytes;
};

class OptionsDlgNextStart : public OptionsDlgAndStart,
                            public testing::WithParamInterface<OptionCase> {};

TEST_P(OptionsDlgNextStart, EditedOptionChangesTheNextStart) {
    Temp().Write("c/READ.TXT", "      Para  one\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        for (const int id : GetParam().clicks)
            Click(id);
        for (const auto& [id, text] : GetParam().texts)
            Retype(dialog, id, text);
        dialog.PressOk();
    });
    EXPECT_EQ(StartRun(nullptr), GetParam().questions);
    EXPECT_EQ(Output(GetParam().output), GetParam().bytes);
    EXPECT_TRUE(Hooks().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionsDlgNextStart,
    testing::Values(
        OptionCase{"Untouched", {}, {}, 0, "READ.000", "      Para  one\r\n"},
        OptionCase{"DelAll", {ids::kDelAll}, {}, 0, "READ.000", "Para  one\r\n"},
        OptionCase{"DelColumn", {ids::kDelColumn}, {}, 0, "READ.000", "    Para  one\r\n"},
        OptionCase{"DelColumnAt2",
                   {ids::kDelColumn},
                   {{ids::kColumn, "2"}},
                   0,
                   "READ.000",
                   "  Para  one\r\n"},
        OptionCase{"DelSpac3", {ids::kDelSpac3}, {}, 0, "READ.000", " Para one\r\n"},
        OptionCase{"Ext", {}, {{ids::kExtension, ".DOC"}}, 0, "READ.DOC", "      Para  one\r\n"},
        OptionCase{"Overwrite", {ids::kOverwrite}, {}, 0, "READ.OUT", "      Para  one\r\n"},
        OptionCase{"Ask", {ids::kAsk}, {}, 1, "READ.OUT", "      Para  one\r\n"}),
    CaseName());

}  // namespace
