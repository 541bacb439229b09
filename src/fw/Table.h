#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fw/Controls.h"

namespace fw {

// Rows of texts under a header of column names, which the user can read, scroll and select in,
// but not edit. The cells are asked for as they come into view, so a table of millions of rows
// costs no more than its source. Cells are bytes as list entries are (UTF-8, else Shift-JIS).
// Moving to another row notifies Notify::SelChanged.
//
// One column may hold switches among values that the program keeps: a click on such a cell, or
// Space, asks for its row's next value; a key of SetSwitchColumn's asks for one value and moves
// on to the next row. Each ask notifies Notify::Changed, and Requested() says what was asked;
// the program changes its value and calls Refresh.
class Table : public Control {
public:
    using CellText = std::function<std::string(int row, int column)>;
    struct Request {
        int row = -1;
        int value = -1;  // -1: the next value
    };

    Table(int id, QWidget* widget) : Control(id, widget) {}

    // Replaces the columns and the rows; `cell` gives the text of a row's column and must stay
    // valid while the table shows it.
    void SetContent(std::vector<std::string> columns, int rowCount, CellText cell);
    int GetColumnCount() const;
    int GetRowCount() const;
    std::string GetColumnText(int column) const;
    // The text of a cell; empty outside the table.
    std::string GetText(int row, int column) const;

    // Column widths in dialog units; the last column takes the rest of the width.
    void SetColumnWidths(const std::vector<int>& widths);
    // The current row, where the keys act; -1 when there is none.
    int GetCurSel() const;
    void SetCurSel(int row);
    // Draws the cells again, after what they show has changed.
    void Refresh();

    // `keys` holds one upper-case letter for each value, in the values' order; the letter
    // works in either case.
    void SetSwitchColumn(int column, std::string keys);
    Request Requested() const;
};

}  // namespace fw
