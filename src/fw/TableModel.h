#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace fw {

// The rows of a table control as bytes; a cell becomes display text only when it is drawn, so
// a long report costs one string per cell and nothing per widget.
class TableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetContent(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows);
    const std::vector<std::string>& Columns() const { return columns_; }
    const std::vector<std::vector<std::string>>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace fw
