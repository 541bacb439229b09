#pragma once

#include <Qt>
#include <string>

class QWidget;

namespace fw {
class ListBox;
class Table;
}  // namespace fw

// What a user's keyboard and mouse send, delivered to a widget as the event loop would.
namespace user {

// Presses and releases a key; `text` is what the key types, if anything.
void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const std::string& text = "");
// Types UTF-8 text into the widget, one key per character.
void Keys(QWidget& widget, const std::string& text);
// Double-clicks entry `index` of a list box with the left button.
void DoubleClick(fw::ListBox& list, int index);
// Clicks a cell of a table with the left button.
void Click(fw::Table& table, int row, int column);

}  // namespace user
