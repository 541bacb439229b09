/*
 * Describes the question put when an output file already exists: it shows the path, offers ways to
 * go on, and has a box to stop further questions. The choices are check boxes rather than radio
 * buttons, so the layout itself does not make them exclusive.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

const DialogTemplate& ExistingOutputTemplate() {
    // Ids 111, 112 and 114 also occur in the options template, so look a control up within its own
    // window. The extension field is listed last but sits between its check box and the last one:
    // it spans 65 to 78, and that box starts at 80.
    static const DialogTemplate layout{
        kIdExistingOutput,
        WindowKind::Dialog,
        "確認です",
        0,
        0,
        219,
        92,
        "system",
        10,
        {
            {1, ControlKind::DefPushButton, kTabStop, 165, 5, 50, 14, "OK"},
            {kNoId, ControlKind::Static, kNone, 5, 5, 155, 8, "以下のファイルが既に存在します"},
            {kNoId, ControlKind::Static, kNone, 10, 20, 30, 8, "ﾌｧｲﾙ名"},
            {existing_output::kPath, ControlKind::Static, kNone, 45, 20, 170, 8, ""},
            {existing_output::kFindFree, ControlKind::AutoCheckBox, kTabStop, 5, 35, 130, 10,
             "拡張子自動変更機能に任せる"},
            {existing_output::kOverwrite, ControlKind::AutoCheckBox, kTabStop, 5, 45, 120, 10,
             "強制上書き"},
            {existing_output::kChangeExt, ControlKind::AutoCheckBox, kTabStop, 5, 55, 120, 10,
             "拡張子を変更"},
            {existing_output::kDontAsk, ControlKind::AutoCheckBox, kTabStop, 5, 80, 170, 10,
             "上記設定で以降の問い合わせをしない"},
            {existing_output::kExtension, ControlKind::Edit, kBorder | kTabStop | kAutoHScroll, 20,
             65, 40, 13, ""},
        }};
    return layout;
}

}  // namespace res
