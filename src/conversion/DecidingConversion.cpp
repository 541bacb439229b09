#include "conversion/DecidingConversion.h"

#include <cstring>
#include <optional>
#include <utility>

#include "conversion/FileConversion.h"
#include "conversion/HyphenDecider.h"
#include "conversion/HyphenSite.h"
#include "conversion/LineWords.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kLinesPerPump = 4096;

bool IsBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// Drops the leading blanks of a NUL-terminated line, in place.
void DropLeadingBlanks(char* line) {
    std::size_t blanks = 0;
    while (IsBlank(line[blanks]) && line[blanks] != '\n')
        ++blanks;
    if (blanks > 0)
        std::memmove(line, line + blanks, std::strlen(line + blanks) + 1);
}

}  // namespace

DecidingConversion::DecidingConversion(const ConversionOptions& options,
                                       const HyphenDecider& decider, DecisionTable* table)
    : filter_(options, kept_),
      decider_(decider),
      table_(table),
      line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)),
      next_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

std::string_view DecidingConversion::Filter(char* line, TextWriter* output) {
    const std::string_view out = filter_.FilterLine(line);
    if (output != nullptr)
        output->Write(out.data(), out.size());
    return out;
}

void DecidingConversion::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                                     const WordCounts& fileWords, LinePump& pump) {
    using Action = HyphenDecision::Action;
    filter_.StartFile();
    std::size_t got = input.ReadLine(line_.get(), LineFilter::kReadSize);
    std::uint64_t lineNumber = 1;
    std::size_t lines = 0;
    // The row whose result waits for the next line's output, where the joined word ends.
    std::optional<DecisionTable::Row> open;
    while (got != 0) {
        const bool endsLine = line_[got - 1] == '\n';
        const std::size_t nextGot = input.ReadLine(next_.get(), LineFilter::kReadSize);
        const std::string_view content = LineWords::Content(line_.get());
        const HyphenSite site = HyphenSite::Of(
            content, nextGot == 0 ? std::string_view() : LineWords::Content(next_.get()));

        std::optional<HyphenDecision> decision;
        kept_.Clear();
        if (site.end.form != LineEndHyphen::Form::None) {
            decision = decider_.Decide(site, fileWords);
            if (decision->action == Action::Keep || decision->action == Action::Leave)
                kept_.Add(site.end.word);
        }
        DecisionTable::Row row;
        if (decision && table_ != nullptr)
            row = {name,
                   lineNumber,
                   *decision,
                   std::string(site.end.word),
                   std::string(site.rightWord),
                   {}};

        const std::string_view out = Filter(line_.get(), output);
        if (open) {
            open->result += out.substr(0, out.find('\n'));
            table_->Add(std::move(*open));
            open.reset();
        }
        if (decision) {
            const Action action = decision->action;
            if (action == Action::Leave) {
                if (output != nullptr)
                    output->Write("\n", 1);
                filter_.StartFile();
            }
            if ((action == Action::Join || action == Action::Keep) && nextGot != 0 &&
                decider_.MovesIndentedWords())
                DropLeadingBlanks(next_.get());
            if (table_ != nullptr) {
                if (action == Action::Join || action == Action::Keep) {
                    row.result = std::string(LineWords::LastWord(out));
                    open = std::move(row);
                } else {
                    row.result = row.left;
                    table_->Add(std::move(row));
                }
            }
        }

        if (++lines % kLinesPerPump == 0)
            pump.PumpOneMessage();
        if (endsLine)
            ++lineNumber;
        std::swap(line_, next_);
        got = nextGot;
    }
    if (open)
        table_->Add(std::move(*open));
    pump.PumpOneMessage();
}
