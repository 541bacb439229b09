#pragma once

#include <cstdint>
#include <string>

#include "decide/HyphenDecision.h"

// One line-end hyphen of a run and what was decided there: a row of the decision report.
struct DecisionRow {
    std::string file;
    std::uint64_t line = 0;  // 1-based input line of the hyphen
    HyphenDecision decision;
    std::string left;    // the line's last word, hyphens included
    std::string right;   // the continuation's first word
    std::string result;  // what the output holds there
};

// Where a conversion puts its rows, in the order of the run: a report, or whoever else looks
// at the decisions.
class DecisionRows {
public:
    virtual void Add(DecisionRow row) = 0;

protected:
    ~DecisionRows() = default;
};
