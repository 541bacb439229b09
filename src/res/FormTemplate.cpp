/*
 * Lays out the main window, which is a form rather than a dialog: file, folder and drive lists,
 * the two name fields, the start button and a status line along the bottom. Controls that code
 * works with carry ids from ControlIds.h, while the plain labels share kNoId and cannot be told
 * apart by id.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"

namespace res {

const DialogTemplate& FormTemplate() {
    // kNoIntegralHeight keeps a list at its exact height instead of shrinking it to whole rows.
    // The three lists therefore line up at 195 (65 + 130, 130 + 65, 35 + 160), just above the
    // status line at 200.
    constexpr unsigned kList =
        kSorted | kNotify | kBorder | kVScroll | kTabStop | kNoIntegralHeight;
    constexpr unsigned kEditBox = kBorder | kTabStop | kAutoHScroll;
    static const DialogTemplate layout{
        kIdMainResource,
        WindowKind::Form,
        "",
        0,
        0,
        281,
        213,
        "system",
        10,
        {
            {form::kStart, ControlKind::DefPushButton, kTabStop, 225, 5, 50, 14, "削除開始"},
            {form::kFolderEdit, ControlKind::Edit, kEditBox, 115, 35, 165, 13, ""},
            {form::kFolderList, ControlKind::ListBox, kList, 120, 65, 100, 130, ""},
            {form::kDriveList, ControlKind::ListBox, kList, 230, 130, 48, 65, ""},
            {form::kFileList, ControlKind::ListBox, kList, 5, 35, 105, 160, ""},
            {kNoId, ControlKind::Static, kNone, 230, 120, 45, 8, "ﾄﾞﾗｲﾌﾞ一覧"},
            {kNoId, ControlKind::Static, kNone, 115, 55, 65, 8, "ﾃﾞｨﾚｸﾄﾘ一覧"},
            {kNoId, ControlKind::Static, kNone, 5, 25, 45, 8, "ﾌｧｲﾙ一覧"},
            {form::kFileNameEdit, ControlKind::Edit, kEditBox, 45, 5, 175, 13, ""},
            {form::kStatus, ControlKind::Static, kNone, 5, 200, 270, 8, strings::kStatusCorner},
            {kNoId, ControlKind::Static, kNone, 5, 5, 35, 8, "ﾌｧｲﾙ名"},
            {kNoId, ControlKind::Static, kNone, 115, 25, 35, 8, "ﾃﾞｨﾚｸﾄﾘ名"},
        }};
    return layout;
}

}  // namespace res
