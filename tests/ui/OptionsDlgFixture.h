#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/ListBox.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "settings/SettingsStore.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"
#include "ui/COptionsDlg.h"

// The options dialog as the user reaches it: the Options command of the main window.
class OptionsDlgTest : public WindowTest {
protected:
    // Opens the dialog from the menu and runs `script` in it while it is open. A dialog that the
    // script leaves open is cancelled by the hooks and counted as unanswered.
    void WithOptions(const std::function<void(fw::Dialog&)>& script) {
        Hooks().onModal = [&](fw::Dialog& dialog) {
            ASSERT_EQ(dialog.Layout().id, res::kIdOptions);
            script(dialog);
        };
        ASSERT_TRUE(Choose(res::kIdOptionsCommand));
        Hooks().onModal = nullptr;
    }

    std::string ListPath() const { return Paths().WordListFile(); }
    void WriteList(const std::string& bytes) const { Temp().Write("windows/morvane.lst", bytes); }
    // The list installed with the program, read while the user has none.
    std::string WriteInstalledList(const std::string& bytes) const {
        return Temp().Write("share/morvane/morvane.lst", bytes);
    }
    std::string ListBytes() const { return ReadBytes(ListPath()); }

    SettingsStore& Settings() { return App().Settings(); }
    std::string Stored(const std::string& section, const std::string& key) {
        return Settings().ReadString(section, key, "<missing>");
    }

    static int CheckOf(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::CheckBox>(id).GetCheck();
    }
    static std::string TextOf(fw::Dialog& dialog, int id) {
        return dialog.Item<fw::Edit>(id).GetText();
    }
    static std::vector<std::string> ListWords(fw::Dialog& dialog) {
        fw::ListBox& list = dialog.Item<fw::ListBox>(res::options::kWordList);
        std::vector<std::string> words;
        for (int i = 0; i < list.GetCount(); ++i)
            words.push_back(list.GetText(i));
        return words;
    }
    // Whether the column box and its label are enabled; they always go together.
    static bool ColumnEnabled(fw::Dialog& dialog) {
        const bool box = dialog.Item<fw::Edit>(res::options::kColumn).IsEnabled();
        EXPECT_EQ(dialog.Item<fw::Static>(res::options::kColumnLabel).IsEnabled(), box)
            << "the column box and its label differ";
        return box;
    }
    // Replaces the text of an edit box by typing, as a user who has emptied it first.
    void Retype(fw::Dialog& dialog, int id, const std::string& text) {
        dialog.Item<fw::Edit>(id).SetText("");
        Type(id, text);
    }
};
