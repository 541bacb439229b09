#include <QTableView>

#include "fw/Controls.h"
#include "fw/TableModel.h"

namespace fw {
namespace {

TableModel& Model(QWidget* widget) {
    return *static_cast<TableModel*>(static_cast<QTableView*>(widget)->model());
}

bool Inside(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

void Table::SetContent(std::vector<std::string> columns,
                       std::vector<std::vector<std::string>> rows) {
    Model(Widget()).SetContent(std::move(columns), std::move(rows));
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
    return Inside(column, columns.size()) ? columns[static_cast<std::size_t>(column)] : "";
}

std::string Table::GetText(int row, int column) const {
    const std::vector<std::vector<std::string>>& rows = Model(Widget()).Rows();
    if (!Inside(row, rows.size()))
        return {};
    const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row)];
    return Inside(column, cells.size()) ? cells[static_cast<std::size_t>(column)] : "";
}

}  // namespace fw
