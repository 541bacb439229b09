#include "conversion/LineConversion.h"

#include <string>

#include "conversion/FileConversion.h"
#include "platform/TextFile.h"

namespace {

bool IsBlankLine(const char* line) {
    for (; *line != '\0'; ++line) {
        if (*line != ' ' && static_cast<unsigned char>(*line - '\t') > '\r' - '\t')
            return false;
    }
    return true;
}

}  // namespace

LineConversion::LineConversion(const LineFilter& filter, const HyphenForms& forms, Join join)
    : filter_(filter, forms),
      join_(join),
      line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

LineConversion::~LineConversion() = default;

void LineConversion::ConvertFile(TextReader& input, std::unique_ptr<TextWriter> output,
                                 LinePump& pump) {
    if (!waiting_)
        filter_.StartFile();
    // While a word waits, the first bytes of the blank lines that open this page: whether they
    // close the join depends on whether text follows.
    bool pageHasText = !waiting_;
    std::string blankLines;
    char* const line = line_.get();
    while (input.ReadLine(line, LineFilter::kReadSize) != 0) {
        pump.PumpOneMessage();
        if (!pageHasText) {
            if (IsBlankLine(line)) {
                blankLines += line[0];
                continue;
            }
            pageHasText = true;
            for (const char first : blankLines)
                Write(FilterBlankLine(filter_, first), *output);
        }
        Write(filter_.FilterLine(line), *output);
    }
    if (!pageHasText) {
        HyphenFormFilter page(filter_);
        page.StartFile();
        for (const char first : blankLines) {
            const std::string_view bytes = FilterBlankLine(page, first);
            output->Write(bytes.data(), bytes.size());
        }
    }
    if (join_ == Join::AcrossFiles && filter_.JoinPending() && !waiting_) {
        waiting_ = std::move(output);
        return;
    }
    output->Close();
}

std::string_view LineConversion::FilterBlankLine(HyphenFormFilter& filter, char first) {
    blankLine_[0] = first;
    blankLine_[1] = '\0';
    return filter.FilterLine(blankLine_);
}

void LineConversion::EndJoin() {
    if (const std::unique_ptr<TextWriter> done = std::move(waiting_))
        done->Close();
}

void LineConversion::Write(std::string_view bytes, TextWriter& output) {
    if (waiting_) {
        const std::size_t lineEnd = bytes.find('\n');
        if (lineEnd == std::string_view::npos) {
            waiting_->Write(bytes.data(), bytes.size());
            return;
        }
        waiting_->Write(bytes.data(), lineEnd + 1);
        EndJoin();
        bytes.remove_prefix(lineEnd + 1);
    }
    output.Write(bytes.data(), bytes.size());
}
