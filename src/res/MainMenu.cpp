/*
 * Builds the main menu and the shortcut table as data, each once on first use. Small helpers make
 * the three kinds of menu item, and both tables refer to commands by the same numbers, so a menu
 * choice and its shortcut lead to one command.
 */
#include "res/Resources.h"
#include "res/Strings.h"

namespace res {
namespace {

// A caption with its Latin and kana access keys: "ﾌｧｲﾙ" + "(", 0x1E, "F", 0x1F, "ﾌ", ")".
std::string Keys(const std::string& caption, char latin, const std::string& kana) {
    // The letter is joined on as a string of its own because a \x escape takes in every hex digit
    // after it: written as one literal, "\x1eF" would be a single escape and not 0x1E followed by
    // F.
    return caption + "(\x1e" + std::string(1, latin) + "\x1f" + kana + ")";
}

MenuItem Command(int id, std::string caption) {
    return {MenuItem::Kind::Command, id, std::move(caption), {}};
}
MenuItem Separator() {
    return {MenuItem::Kind::Separator, 0, "", {}};
}
// A popup has no command of its own, so its number is 0, as for a separator; the kind has to be
// checked before the number is used.
MenuItem Popup(std::string caption, std::vector<MenuItem> items) {
    return {MenuItem::Kind::Popup, 0, std::move(caption), std::move(items)};
}

}  // namespace

const MenuTemplate& MainMenu() {
    // Dots and shortcut text are added after Keys returns, so they follow the closing parenthesis.
    // A shortcut named after the tab is listed separately in MainAccelerators, so changing one
    // means editing both.
    static const MenuTemplate menu{
        Popup(Keys("ﾌｧｲﾙ", 'F', "ﾌ"),
              {
                  Command(57600, Keys("新規作成", 'N', "ｼ") + "\tCtrl+N"),
                  Command(57601, Keys("開く", 'O', "ﾋ") + "...\tCtrl+O"),
                  Command(57603, Keys("上書き保存", 'S', "ｳ") + "\tCtrl+S"),
                  Command(57604, Keys("名前を付けて保存", 'A', "ﾅ") + "..."),
                  Separator(),
                  Command(57616, strings::kRecentFilePlaceholder),
                  Separator(),
                  Command(57665, Keys("終了", 'X', "ﾘ")),
              }),
        Popup(Keys("編集", 'E', "ｼ"),
              {
                  Command(57643, Keys("アンドゥ", 'U', "ｱ") + "\tCtrl+Z"),
                  Separator(),
                  Command(57635, Keys("切り取り", 'T', "ｷ") + "\tCtrl+X"),
                  Command(57634, Keys("コピー", 'C', "ｺ") + "\tCtrl+C"),
                  Command(57637, Keys("貼り付け", 'P', "ﾊ") + "\tCtrl+V"),
              }),
        Command(kIdOptionsCommand, "ｵﾌﾟｼｮﾝ指定"),
        // The opt-in hyphen decisions, after the specified menus and before Help, which comes last.
        Popup(Keys("ﾊｲﾌﾝ判定", 'D', "ﾊ"),
              {
                  Command(kIdDecideCommand, Keys("判定のしかた", 'M', "ｼ") + "..."),
                  Command(kIdDecisionReportCommand, Keys("前回のﾚﾎﾟｰﾄ", 'R', "ﾚ") + "..."),
                  Command(kIdLearnedWordsCommand, Keys("単語の提案", 'W', "ﾀ") + "..."),
              }),
        Popup(Keys("ﾍﾙﾌﾟ", 'H', "ﾍ"),
              {
                  Command(57666, "目次\tF1"),
                  Separator(),
                  Command(kIdAppAbout, Keys("ﾊﾞｰｼﾞｮﾝ情報", 'A', "ﾊ") + "..."),
              }),
    };
    return menu;
}

const AcceleratorTable& MainAccelerators() {
    // Several commands have two shortcuts: Ctrl+V and Shift+Insert both give 57637. F6 and
    // Shift+F6 give 57680 and 57681, which no menu item carries. Each pair of modifier and key
    // appears once, so the order of the rows does not matter.
    static const AcceleratorTable table{
        {kCtrl, Key::N, 57600},        {kCtrl, Key::O, 57601},        {kCtrl, Key::S, 57603},
        {kCtrl, Key::V, 57637},        {kAlt, Key::Backspace, 57643}, {kShift, Key::Delete, 57635},
        {kNoModifier, Key::F1, 57666}, {kNoModifier, Key::F6, 57680}, {kShift, Key::F6, 57681},
        {kCtrl, Key::Insert, 57634},   {kShift, Key::Insert, 57637},  {kCtrl, Key::X, 57635},
        {kCtrl, Key::Z, 57643},
    };
    return table;
}

}  // namespace res
