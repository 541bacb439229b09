#pragma once

#include <string>
#include <vector>

namespace fw {
class Table;
}  // namespace fw

// A table's cells as the user reads them, a row of texts a row.
using Rows = std::vector<std::vector<std::string>>;
Rows TableRows(fw::Table& table);
