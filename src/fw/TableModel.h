#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "fw/Table.h"

namespace fw {

// The content of a table control: its column names, and its cells asked of the program only
// when they are drawn.
class TableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetContent(std::vector<std::string> columns, int rowCount, Table::CellText cell);
    // Every cell may show another text now.
    void Refresh();
    const std::vector<std::string>& Columns() const { return columns_; }
    // The text of a cell; empty outside the table.
    std::string Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::string> columns_;
    int rowCount_ = 0;
    Table::CellText cell_;
};

}  // namespace fw
