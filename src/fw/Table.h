#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fw/Controls.h"

namespace fw {

// Rows of texts under a header of column names, which the user can read, scroll and select in,
// but not edit. The cells are asked for as they come into view, so a table of millions of rows
// costs no more than its source. Cells are bytes as list entries are (UTF-8, else Shift-JIS).
class Table : public Control {
public:
    using CellText = std::function<std::string(int row, int column)>;

    Table(int id, QWidget* widget) : Control(id, widget) {}

    // Replaces the columns and the rows; `cell` gives the text of a row's column and must stay
    // valid while the table shows it.
    void SetContent(std::vector<std::string> columns, int rowCount, CellText cell);
    int GetColumnCount() const;
    int GetRowCount() const;
    std::string GetColumnText(int column) const;
    // The text of a cell; empty outside the table.
    std::string GetText(int row, int column) const;
};

}  // namespace fw
