/*
 * Passes a table control's calls on to the TableModel behind its QTableView, which holds the
 * columns, the row count and the cell function.
 */
#include "fw/Table.h"

#include <QTableView>

#include "fw/TableModel.h"

namespace fw {
namespace {

// Neither cast is checked: the widget must be a QTableView that already has a TableModel as its
// model.
TableModel& Model(QWidget* widget) {
    return *static_cast<TableModel*>(static_cast<QTableView*>(widget)->model());
}

}  // namespace

void Table::SetContent(std::vector<std::string> columns, int rowCount, CellText cell) {
    Model(Widget()).SetContent(std::move(columns), rowCount, std::move(cell));
    // Measures the first rows only (the view's precision), however many there are.
    static_cast<QTableView*>(Widget())->resizeColumnsToContents();
}

int Table::GetColumnCount() const {
    return Model(Widget()).columnCount();
}

int Table::GetRowCount() const {
    return Model(Widget()).rowCount();
}

std::string Table::GetColumnText(int column) const {
    const std::vector<std::string>& columns = Model(Widget()).Columns();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return column >= 0 && static_cast<std::size_t>(column) < columns.size()
               ? columns[static_cast<std::size_t>(column)]
               : "";
}

std::string Table::GetText(int row, int column) const {
    return Model(Widget()).Cell(row, column);
}

}  // namespace fw
