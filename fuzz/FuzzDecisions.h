#pragma once

#include <cstddef>
#include <vector>

#include "decide/DecisionRows.h"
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

// The rows of a conversion, kept in the order they came.
struct KeptRows final : DecisionRows {
    void Add(DecisionRow row) override { rows.push_back(std::move(row)); }
    std::vector<DecisionRow> rows;
};

// Whether two conversions gave the same rows in the same order.
inline bool SameRows(const KeptRows& a, const KeptRows& b) {
    if (a.rows.size() != b.rows.size())
        return false;
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const DecisionRow& x = a.rows[i];
        const DecisionRow& y = b.rows[i];
        if (x.file != y.file || x.line != y.line || x.decision.action != y.decision.action ||
            x.decision.rule != y.decision.rule || x.decision.sure != y.decision.sure ||
            x.left != y.left || x.right != y.right || x.result != y.result)
            return false;
    }
    return true;
}
