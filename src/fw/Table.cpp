/*
 * Carries the table control's calls to the two Qt objects behind it. Columns, row count and cell
 * texts go to the model; widths, the current row and the switch column go to the view. The control
 * adds no state of its own, so a getter reads what the view or model holds at that moment. What
 * the user asked for in the switch column is read back from the view in the same way.
 */
#include "fw/Table.h"

#include <QHeaderView>
#include <algorithm>

#include "fw/DialogUnits.h"
#include "fw/TableModel.h"
#include "fw/TableView.h"

namespace fw {
namespace {

// The cast is unchecked: the widget handed to the control must be a TableView, with a TableModel
// set as its model before any other call here.
TableView& View(QWidget* widget) {
    return *static_cast<TableView*>(widget);
}

TableModel& Model(QWidget* widget) {
    return *static_cast<TableModel*>(View(widget).model());
}

}  // namespace

void Table::SetContent(std::vector<std::string> columns, int rowCount, CellText cell) {
    Model(Widget()).SetContent(std::move(columns), rowCount, std::move(cell));
    // Measures the first rows only (the view's precision), however many there are.
    View(Widget()).resizeColumnsToContents();
}

int Table::GetColumnCount() const {
    return Model(Widget()).columnCount();
}

int Table::GetRowCount() const {
    return Model(Widget()).rowCount();
}

std::string Table::GetColumnText(int column) const {
    const std::vector<std::string>& columns = Model(Widget()).Columns();
    return column >= 0 && static_cast<std::size_t>(column) < columns.size()
               ? columns[static_cast<std::size_t>(column)]
               : "";
}

std::string Table::GetText(int row, int column) const {
    return Model(Widget()).Cell(row, column);
}

// Call this after SetContent, which fits the columns to their contents and would undo these
// widths. Columns beyond the end of `widths` keep the width they have.
void Table::SetColumnWidths(const std::vector<int>& widths) {
    TableView& view = View(Widget());
    const DialogUnits units(view.font());
    for (std::size_t column = 0; column < widths.size(); ++column)
        view.setColumnWidth(static_cast<int>(column), units.ToPixelsX(widths[column]));
    view.horizontalHeader()->setStretchLastSection(true);
}

int Table::GetCurSel() const {
    const QModelIndex current = View(Widget()).currentIndex();
    return current.isValid() ? current.row() : -1;
}

void Table::SetCurSel(int row) {
    TableView& view = View(Widget());
    // A row outside the table clears the selection: with 5 rows, both -1 and 5 do.
    if (row < 0 || row >= GetRowCount()) {
        view.setCurrentIndex({});
        return;
    }
    // Stays in the column the user was in. Without a current cell Qt gives column -1, which
    // becomes 0.
    const int column = std::max(view.currentIndex().column(), 0);
    view.setCurrentIndex(view.model()->index(row, column));
}

void Table::Refresh() {
    Model(Widget()).Refresh();
}

void Table::SetSwitchColumn(int column, std::string keys) {
    View(Widget()).SetSwitchColumn(column, std::move(keys));
}

Table::Request Table::Requested() const {
    const TableView::Request& asked = View(Widget()).Requested();
    return {asked.row, asked.value};
}

}  // namespace fw
