#pragma once

#include <cstddef>

#include "decide/DecisionTable.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"

class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

// The pipelines of the deciding targets, each made once for the session as a run makes one for
// all its files: chunks of the file's size (every fuzzed file is smaller), the smallest chunks
// on two workers and a writing thread, and the run's own.
struct Pipelines {
    static Pipeline& InOneChunk() {
        static Pipeline pipeline({std::size_t{1} << 22, 0, Pipeline::Writing::Here});
        return pipeline;
    }
    static Pipeline& InSmallChunks() {
        static Pipeline pipeline({1, 2, Pipeline::Writing::OwnThread});
        return pipeline;
    }
    static Pipeline& OfTheRun() {
        static Pipeline pipeline;
        return pipeline;
    }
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
