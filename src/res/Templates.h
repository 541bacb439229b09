#pragma once

#include <string>
#include <vector>

// Resources as data: dialog templates, menus and shortcut tables. Positions and sizes are in
// dialog units. Texts are UTF-8; menu captions keep their access-key pair as stored, an
// opening parenthesis, 0x1E, the Latin letter, 0x1F, the kana letter and a closing parenthesis.
namespace res {

enum class ControlKind {
    PushButton,
    DefPushButton,
    Edit,
    AutoCheckBox,
    Static,
    GroupBox,
    Icon,
    ListBox,
    AutoRadioButton,  // the radio buttons of one window form one choice
    Table,            // read-only rows under a header of column names
};

// Style bits; the meaning depends on the kind.
enum Style : unsigned {
    kNone = 0,
    kTabStop = 1u << 0,
    kBorder = 1u << 1,
    kAutoHScroll = 1u << 2,
    kSorted = 1u << 3,
    kNotify = 1u << 4,
    kVScroll = 1u << 5,
    kNoIntegralHeight = 1u << 6,
    kCenter = 1u << 7,  // static text: centred (else left-aligned)
    kWrap = 1u << 8,    // static text: wraps over several lines
};

inline constexpr int kNoId = -1;

struct ControlTemplate {
    int id;
    ControlKind kind;
    unsigned style;
    int x, y, cx, cy;
    std::string text;
};

enum class WindowKind { Dialog, Form };

struct DialogTemplate {
    int id;
    WindowKind kind;
    std::string caption;
    int x, y, cx, cy;
    std::string fontName;
    int pointSize;
    std::vector<ControlTemplate> controls;
};

struct MenuItem {
    enum class Kind { Command, Separator, Popup } kind;
    int command = 0;
    std::string caption;          // caption, then "\t" and the shortcut text if any
    std::vector<MenuItem> items;  // for Popup
};

using MenuTemplate = std::vector<MenuItem>;

enum Modifier : unsigned { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };
enum class Key { N, O, S, V, X, Z, Backspace, Delete, Insert, F1, F6 };

struct Accelerator {
    unsigned modifiers;
    Key key;
    int command;
};

using AcceleratorTable = std::vector<Accelerator>;

}  // namespace res
