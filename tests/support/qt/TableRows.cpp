/*
 * Copies the text of each cell, row by row, into nested vectors that a test can compare at once.
 */
#include "support/qt/TableRows.h"

#include <cstddef>

#include "fw/Table.h"

Rows TableRows(fw::Table& table) {
    Rows rows(static_cast<std::size_t>(table.GetRowCount()));
    for (int r = 0; r < table.GetRowCount(); ++r) {
        for (int c = 0; c < table.GetColumnCount(); ++c)
            rows[static_cast<std::size_t>(r)].push_back(table.GetText(r, c));
    }
    return rows;
}
