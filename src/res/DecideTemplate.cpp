/*
 * Lays out, as plain data, the dialog for choosing how hyphens are decided: two radio buttons for
 * the rule, a spelling dictionary with a check box to go without one, and the path of the report.
 * Nothing here reacts to input; the ids from ControlIds.h are the only link to code that does.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

const DialogTemplate& DecideTemplate() {
    // Both edit boxes share these bits; the sideways scrolling lets a path longer than the box be
    // typed.
    constexpr unsigned kEditBox = kBorder | kTabStop | kAutoHScroll;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Labels lie 2 units below the top of their edit box (57 against 55, 87 against 85) to
    // line up with the text inside it.
    static const DialogTemplate layout{
        kIdDecide,
        WindowKind::Dialog,
        "ﾊｲﾌﾝ判定",
        0,
        0,
        245,
        122,
        "system",
        10,
        {
            {1, ControlKind::DefPushButton, kTabStop, 200, 5, 39, 14, "OK"},
            {2, ControlKind::PushButton, kTabStop, 200, 20, 39, 14, "ｷｬﾝｾﾙ"},
            {kNoId, ControlKind::GroupBox, kNone, 5, 5, 190, 42, "ﾊｲﾌﾝを消すか残すかの決め方"},
            {decide::kRule, ControlKind::AutoRadioButton, kTabStop, 10, 19, 180, 10,
             "いつものﾙｰﾙで (単語ﾘｽﾄのものだけ残す)"},
            {decide::kVocabulary, ControlKind::AutoRadioButton, kTabStop, 10, 31, 180, 10,
             "ﾌｫﾙﾀﾞの中の単語を調べて決める"},
            {decide::kDictionaryLabel, ControlKind::Static, kNone, 5, 57, 55, 8, "ｽﾍﾟﾙ辞書"},
            {decide::kDictionary, ControlKind::Edit, kEditBox, 60, 55, 110, 13, ""},
            {decide::kDictionaryExample, ControlKind::Static, kNone, 175, 57, 65, 8,
             "(e.g.: en_US)"},
            {decide::kNoDictionary, ControlKind::AutoCheckBox, kTabStop, 60, 70, 130, 10,
             "辞書は使わない"},
            {kNoId, ControlKind::Static, kNone, 5, 87, 55, 8, "ﾚﾎﾟｰﾄの保存先"},
            {decide::kReport, ControlKind::Edit, kEditBox, 60, 85, 180, 13, ""},
            {kNoId, ControlKind::Static, kWrap, 60, 101, 180, 18,
             "空欄なら、ﾌｫﾙﾀﾞの単語で決めるときだけ\n設定ﾌｧｲﾙと同じﾌｫﾙﾀﾞに作ります"},
        }};
    return layout;
}

}  // namespace res
