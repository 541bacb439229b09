/*
 * Lays out the window for going through the last report's decisions: a table of rows, buttons
 * beside it, and below it a box comparing the chosen row's output under each decision. The path,
 * the summary, the marks and the outputs start empty, because they depend on the report and the
 * chosen row.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"

namespace res {

const DialogTemplate& DecisionReportTemplate() {
    namespace ids = decision_report;
    // The box's three rows are 12 units apart (197, 209, 221), each with a mark at x 10, a label
    // at 18 and the output from 70 to 330, inside the box's right edge at 335. The labels reuse
    // the strings that kReportDecisions holds, so a decision has the same wording in both places.
    // A dash has no row here.
    static const DialogTemplate layout{
        kIdDecisionReport,
        WindowKind::Dialog,
        "前回のﾚﾎﾟｰﾄの見直し",
        0,
        0,
        400,
        244,
        "system",
        10,
        {
            {ids::kTable, ControlKind::Table, kBorder | kVScroll | kTabStop, 5, 28, 330, 152, ""},
            {1, ControlKind::DefPushButton, kTabStop, 340, 28, 55, 14, "閉じる"},
            {ids::kConvertAgain, ControlKind::PushButton, kTabStop, 340, 45, 55, 14, "変換し直す"},
            {ids::kAddWord, ControlKind::PushButton, kTabStop, 340, 62, 55, 14, "単語ﾘｽﾄへ"},
            {ids::kPath, ControlKind::Static, kNone, 5, 5, 390, 8, ""},
            {ids::kSummary, ControlKind::Static, kNone, 5, 16, 390, 8, ""},
            {kNoId, ControlKind::Static, kWrap, 340, 186, 55, 53,
             "J  つなげる\nK  ﾊｲﾌﾝを残す\nL  そのまま\nｽﾍﾟｰｽかｸﾘｯｸで\n順に切り替え"},
            {kNoId, ControlKind::GroupBox, kNone, 5, 184, 330, 55, "選んだ行の出力"},
            {ids::kJoinMark, ControlKind::Static, kNone, 10, 197, 8, 8, ""},
            {kNoId, ControlKind::Static, kNone, 18, 197, 50, 8, strings::kJoin},
            {ids::kJoinOutput, ControlKind::Static, kNone, 70, 197, 260, 8, ""},
            {ids::kKeepMark, ControlKind::Static, kNone, 10, 209, 8, 8, ""},
            {kNoId, ControlKind::Static, kNone, 18, 209, 50, 8, strings::kKeep},
            {ids::kKeepOutput, ControlKind::Static, kNone, 70, 209, 260, 8, ""},
            {ids::kLeaveMark, ControlKind::Static, kNone, 10, 221, 8, 8, ""},
            {kNoId, ControlKind::Static, kNone, 18, 221, 50, 8, strings::kLeave},
            {ids::kLeaveOutput, ControlKind::Static, kNone, 70, 221, 260, 8, ""},
        }};
    return layout;
}

}  // namespace res
