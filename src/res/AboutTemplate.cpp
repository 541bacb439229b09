/*
 * Supplies the layout of the version box as one shared constant, in which the caption and the
 * description are fixed text. The version line is the one control with a named id, so code can
 * reach it.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

const DialogTemplate& AboutTemplate() {
    // Built on the first call and then reused, so callers share one object.
    static const DialogTemplate layout{
        kIdAboutBox,
        WindowKind::Dialog,
        "MORVANE のバージョン情報",
        0,
        0,
        217,
        138,
        "System",
        10,
        {
            {kNoId, ControlKind::Icon, kNone, 11, 17, 18, 20, ""},
            {about::kVersion, ControlKind::Static, kCenter, 40, 10, 119, 8, ""},
            {1, ControlKind::DefPushButton, kTabStop, 165, 6, 43, 14, "OK"},
            {kNoId, ControlKind::Static, kWrap, 45, 40, 135, 25,
             "このプログラムはＯＣＲなどでテキスト化したデータに存在するハイフネーションを削除"
             "するツールです。"},
        }};
    return layout;
}

}  // namespace res
