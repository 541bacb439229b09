/*
 * Supplies the template, the notification table and the data exchange for the dialog that the
 * framework tests open. The template decides which controls exist, the table routes their events
 * to handlers that only count, and DoDataExchange ties the edit and check boxes to members. The
 * flags clickDuringExchange and ignoreCancel let a test disturb that course.
 */
#include "TestDialog.h"

#include "fw/Controls.h"

const res::DialogTemplate& TestDialog::Layout() {
    using res::ControlKind;
    // Built on first use and kept for the whole run, so returned references stay valid. The order
    // of the controls is the expected tab order, and tests rely on the position, size and font
    // given here, so a change shows up in them. Only the first of the two lists has kSorted and
    // kNotify.
    static const res::DialogTemplate layout{
        kTemplateId,
        res::WindowKind::Dialog,
        "Test & caption",
        10,
        20,
        200,
        100,
        "System",
        10,
        {
            {fw::kIdOk, ControlKind::DefPushButton, res::kTabStop, 150, 5, 40, 14, "OK"},
            {fw::kIdCancel, ControlKind::PushButton, res::kTabStop, 150, 22, 40, 14, "Cancel"},
            {kEdit, ControlKind::Edit, res::kBorder | res::kTabStop | res::kAutoHScroll, 5, 5, 80,
             13, ""},
            {res::kNoId, ControlKind::Static, res::kNone, 5, 25, 60, 8, "A & B"},
            {kCheck, ControlKind::AutoCheckBox, res::kTabStop, 5, 40, 80, 10, "Check"},
            {kSortedList, ControlKind::ListBox,
             res::kSorted | res::kNotify | res::kBorder | res::kVScroll | res::kTabStop |
                 res::kNoIntegralHeight,
             5, 55, 80, 40, ""},
            {kCentred, ControlKind::Static, res::kCenter, 90, 40, 50, 8, ""},
            {kPlainList, ControlKind::ListBox, res::kBorder, 90, 55, 50, 40, ""},
            {kOther, ControlKind::PushButton, res::kTabStop, 150, 39, 40, 14, "Other"},
            {res::kNoId, ControlKind::GroupBox, res::kNone, 145, 60, 50, 35, "Group"},
        }};
    return layout;
}

// Every row must name an event its control can send, or the dialog throws on opening. Controls
// without a row, such as the plain list, still appear in received.
const fw::NotifyMap<TestDialog> TestDialog::kNotifications = {
    {kEdit, fw::Notify::Changed, &TestDialog::OnChange},
    {kCheck, fw::Notify::Clicked, &TestDialog::OnCheck},
    {kSortedList, fw::Notify::DoubleClicked, &TestDialog::OnDoubleClick},
    {kOther, fw::Notify::Clicked, &TestDialog::OnOther},
};

void TestDialog::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(kEdit, m_edit);
    dx.Text(kEdit, m_text);
    // The click falls after the text has been exchanged and before the check box has its turn, so
    // its notification arrives in mid-exchange.
    if (clickDuringExchange)
        Item<fw::CheckBox>(kCheck).Click();
    dx.Check(kCheck, m_check);
}

void TestDialog::OnCancel() {
    // Counted before the flag is tested, so an ignored Cancel is counted too.
    ++cancels;
    if (!ignoreCancel)
        fw::Dialog::OnCancel();
}
