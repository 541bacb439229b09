#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fw/CommandTarget.h"
#include "fw/DataExchange.h"
#include "fw/Dialog.h"
#include "res/Templates.h"

// A dialog with one control of every kind, counting the notifications its handlers get.
class TestDialog : public fw::Mapped<TestDialog, fw::Dialog> {
public:
    static constexpr int kTemplateId = 900;
    static constexpr int kEdit = 10;
    static constexpr int kCheck = 11;
    static constexpr int kSortedList = 12;
    static constexpr int kCentred = 13;
    static constexpr int kPlainList = 14;
    static constexpr int kOther = 15;

    static const res::DialogTemplate& Layout();

    TestDialog() : Mapped(Layout()) {}
    explicit TestDialog(const res::DialogTemplate& layout) : Mapped(layout) {}

    std::string m_text;
    int m_check = 0;
    fw::Edit* m_edit = nullptr;

    // Every notification that reached the dialog, bound or not.
    std::vector<std::pair<int, fw::Notify>> received;
    int changes = 0;
    int checkClicks = 0;
    int doubleClicks = 0;
    int otherClicks = 0;
    int cancels = 0;
    // Clicks the check box in the middle of every exchange, as a user might.
    bool clickDuringExchange = false;
    // Makes Cancel do nothing, as a dialog that must be answered does.
    bool ignoreCancel = false;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnCancel() override;

public:
    bool OnNotify(int id, fw::Notify event) override {
        received.emplace_back(id, event);
        return Mapped::OnNotify(id, event);
    }

private:
    friend Mapped;
    static const fw::NotifyMap<TestDialog> kNotifications;

    void OnChange() { ++changes; }
    void OnCheck() { ++checkClicks; }
    void OnDoubleClick() { ++doubleClicks; }
    void OnOther() { ++otherClicks; }
};
