/*
 * Describes the options dialog, which gathers four groups of settings: what to do when an output
 * name is taken, the default extension, the list of words whose hyphen is kept, and the removal of
 * blanks. It holds layout only; the code that fills and reads the controls finds them by the ids
 * in res::options.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

const DialogTemplate& OptionsTemplate() {
    // Shared by the extension, word and column fields; kAutoHScroll lets text longer than the
    // field scroll sideways.
    constexpr unsigned kEditBox = kBorder | kTabStop | kAutoHScroll;
    // Entries are not in screen order, so go by the coordinates when moving one. The column
    // setting is spread over three entries: its check box at 100, and below it the field (135 to
    // 175) followed by the label at 180, which read together as one phrase, "n 桁以下なら削除". The word
    // field likewise ends at 98, right above its list at 100.
    static const DialogTemplate layout{
        kIdOptions,
        WindowKind::Dialog,
        "ｵﾌﾟｼｮﾝ",
        0,
        0,
        245,
        168,
        "system",
        10,
        {
            {1, ControlKind::DefPushButton, kTabStop, 200, 5, 39, 14, "OK"},
            {2, ControlKind::PushButton, kTabStop, 200, 20, 39, 14, "ｷｬﾝｾﾙ"},
            {kNoId, ControlKind::GroupBox, kNone, 5, 5, 190, 50,
             "出力先ﾌｧｲﾙ名が既に使われている場合"},
            {options::kFindFreeNumber, ControlKind::AutoCheckBox, kTabStop, 10, 20, 180, 10,
             "000-999のなかからあいているものを探す"},
            {options::kOverwrite, ControlKind::AutoCheckBox, kTabStop, 10, 30, 65, 10,
             "強制上書き"},
            {options::kAsk, ControlKind::AutoCheckBox, kTabStop, 10, 40, 75, 10, "お伺いをたてる"},
            {options::kExtension, ControlKind::Edit, kEditBox, 125, 70, 40, 13, ""},
            {kNoId, ControlKind::Static, kNone, 120, 60, 105, 8, "出力先ﾌｧｲﾙのﾃﾞﾌｫｰﾙﾄ拡張子"},
            {options::kWordList, ControlKind::ListBox,
             kBorder | kVScroll | kTabStop | kNotify | kSorted | kNoIntegralHeight, 5, 100, 80, 60,
             ""},
            {options::kWord, ControlKind::Edit, kEditBox, 5, 85, 80, 13, ""},
            {kNoId, ControlKind::Static, kWrap, 5, 60, 90, 20,
             "ﾊｲﾌﾝを削除しない単語\nの指定(e.g. \"socio-\")"},
            {options::kAdd, ControlKind::PushButton, kTabStop, 90, 125, 30, 14, "追加"},
            {options::kDelete, ControlKind::PushButton, kTabStop, 90, 140, 30, 14, "削除"},
            {kNoId, ControlKind::Static, kNone, 170, 75, 50, 8, "(e.g.: .txt)"},
            {options::kDelAll, ControlKind::AutoCheckBox, kTabStop, 125, 90, 95, 10,
             "行頭の空白の全削除"},
            {options::kColumn, ControlKind::Edit, kEditBox, 135, 110, 40, 13, ""},
            {options::kColumnLabel, ControlKind::Static, kNone, 180, 115, 65, 8, "桁以下なら削除"},
            {options::kDelColumn, ControlKind::AutoCheckBox, kTabStop, 125, 100, 95, 10,
             "指定桁以下なら削除"},
            {options::kDelSpac3, ControlKind::AutoCheckBox, kTabStop, 125, 125, 115, 10,
             "単語間の連続空白の削除"},
        }};
    return layout;
}

}  // namespace res
