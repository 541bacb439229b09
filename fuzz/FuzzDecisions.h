#pragma once

#include <cstddef>

#include "decide/DecisionTable.h"
#include "pipeline/ChunkPump.h"

class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

// Whether two reports hold the same rows in the same order.
inline bool SameRows(const DecisionTable& a, const DecisionTable& b) {
    if (a.Rows().size() != b.Rows().size())
        return false;
    for (std::size_t i = 0; i < a.Rows().size(); ++i) {
        const DecisionTable::Row& x = a.Rows()[i];
        const DecisionTable::Row& y = b.Rows()[i];
        if (x.file != y.file || x.line != y.line || x.decision.action != y.decision.action ||
            x.decision.rule != y.decision.rule || x.decision.sure != y.decision.sure ||
            x.left != y.left || x.right != y.right || x.result != y.result)
            return false;
    }
    return true;
}
