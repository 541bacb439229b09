/*
 * Lays out the dialog that proposes words for the word list: a summary line above a table of
 * candidates, with the add and cancel buttons and a short key legend to its right.
 */
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace res {

const DialogTemplate& LearnedWordsTemplate() {
    namespace ids = learned_words;
    // The table ends at x 260 and the right column runs from 265 to 325 in a window 330 wide, so
    // widening one means moving the other.
    static const DialogTemplate layout{
        kIdLearnedWords,
        WindowKind::Dialog,
        "単語ﾘｽﾄへの提案",
        0,
        0,
        330,
        190,
        "system",
        10,
        {
            {ids::kTable, ControlKind::Table, kBorder | kVScroll | kTabStop, 5, 17, 255, 168, ""},
            {1, ControlKind::DefPushButton, kTabStop, 265, 17, 60, 14, "追加"},
            {2, ControlKind::PushButton, kTabStop, 265, 34, 60, 14, "ｷｬﾝｾﾙ"},
            {ids::kSummary, ControlKind::Static, kNone, 5, 5, 320, 8, ""},
            {kNoId, ControlKind::Static, kWrap, 265, 56, 60, 40,
             "Y  追加する\nN  追加しない\nｽﾍﾟｰｽかｸﾘｯｸで\n切り替え"},
        }};
    return layout;
}

}  // namespace res
