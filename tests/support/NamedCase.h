#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A row of a test table that carries its name, shown for the row in failure messages:
//
//   struct ModeCase : NamedCase<ModeCase> {
//       int stored;
//   };
//   const ModeCase kModes[] = {{"Ask", 1}, {"Overwrite", 2}};
//   INSTANTIATE_TEST_SUITE_P(Modes, ModeTest, testing::ValuesIn(kModes), CaseName());
template <class Case>
struct NamedCase {
    const char* name;

    friend void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }
};

// Names each test of a TEST_P table after its row.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};
