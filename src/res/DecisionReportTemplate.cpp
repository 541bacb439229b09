#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

const DialogTemplate& DecisionReportTemplate() {
    static const DialogTemplate layout{
        kIdDecisionReport,
        WindowKind::Dialog,
        "前回のﾚﾎﾟｰﾄ",
        0,
        0,
        400,
        240,
        "system",
        10,
        {
            {1, ControlKind::DefPushButton, kTabStop, 355, 5, 39, 14, "OK"},
            {decision_report::kPath, ControlKind::Static, kNone, 5, 5, 345, 8, ""},
            {decision_report::kSummary, ControlKind::Static, kNone, 5, 16, 345, 8, ""},
            {decision_report::kTable, ControlKind::Table, kBorder | kVScroll | kTabStop, 5, 28, 390,
             207, ""},
        }};
    return layout;
}

}  // namespace res
