// Reading a decisions file of fuzzed bytes: it is read, or refused as malformed at one of its
// lines; a file read holds as many rows as a run that reads none of their files leaves unused.

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "decide/PinnedDecisions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A report's header first, half of the time, so that rows are read too.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] % 2 == 0)
        bytes = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n" + bytes.substr(1);
    const ScratchFolder& scratch = ScratchFolder::Get();
    ScratchFolder::Write(scratch.File("decisions.tsv"), bytes);
    try {
        const PinnedDecisions decisions = PinnedDecisions::Load(scratch.File("decisions.tsv"));
        const PinnedDecisions::Outcome outcome = decisions.Tally({});
        Check(outcome.applied == 0 && outcome.changed.empty() &&
                  outcome.elsewhere == decisions.RowCount(),
              "every row of a file not read stays unused");
    } catch (const PinnedDecisions::Malformed& bad) {
        const auto lines = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        Check(bad.Line() >= 1 && bad.Line() <= lines + 1,
              "a malformed file names one of its lines");
    }
    return 0;
}
