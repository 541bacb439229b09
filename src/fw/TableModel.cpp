/*
 * Serves a table's texts to Qt without storing them: Qt asks for a cell, and the program's
 * callback is called for it there and then. Cell is the one way to that callback, for drawing as
 * for reading from outside, so its range check covers both. Bytes become screen text only in data
 * and headerData.
 */
#include "fw/TableModel.h"

#include "fw/QtText.h"

namespace fw {

void TableModel::SetContent(std::vector<std::string> columns, int rowCount, Table::CellText cell) {
    // The members change between the two reset calls, so that views drop their old indexes and ask
    // for the new sizes.
    beginResetModel();
    columns_ = std::move(columns);
    rowCount_ = rowCount;
    cell_ = std::move(cell);
    endResetModel();
}

void TableModel::Refresh() {
    // An empty table has no corner cells to name. With 3 rows and 2 columns the signal spans (0,
    // 0) to (2, 1).
    if (rowCount_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount_ - 1, columnCount() - 1));
}

std::string TableModel::Cell(int row, int column) const {
    if (row < 0 || row >= rowCount_ || column < 0 || column >= columnCount() || !cell_)
        return {};
    return cell_(row, column);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so only the invalid root index has rows.
    return parent.isValid() ? 0 : rowCount_;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return DisplayText(Cell(index.row(), index.column()));
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    return DisplayText(columns_[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace fw
