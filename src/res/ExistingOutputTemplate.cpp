#include "res/Resources.h"

namespace res {

const DialogTemplate& ExistingOutputTemplate() {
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
            {126, ControlKind::Static, kNone, 45, 20, 170, 8, ""},
            {111, ControlKind::AutoCheckBox, kTabStop, 5, 35, 130, 10,
             "拡張子自動変更機能に任せる"},
            {112, ControlKind::AutoCheckBox, kTabStop, 5, 45, 120, 10, "強制上書き"},
            {129, ControlKind::AutoCheckBox, kTabStop, 5, 55, 120, 10, "拡張子を変更"},
            {130, ControlKind::AutoCheckBox, kTabStop, 5, 80, 170, 10,
             "上記設定で以降の問い合わせをしない"},
            {114, ControlKind::Edit, kBorder | kTabStop | kAutoHScroll, 20, 65, 40, 13, ""},
        }};
    return layout;
}

}  // namespace res
