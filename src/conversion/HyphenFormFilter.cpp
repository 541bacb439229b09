#include "conversion/HyphenFormFilter.h"

#include <cstring>

namespace {

// The filter's own hyphen test on a trimmed line: a final "-" that no "-" precedes.
bool EndsInAsciiHyphen(const char* line, std::size_t length) {
    return length > 0 && line[length - 1] == '-' && (length == 1 || line[length - 2] != '-');
}

}  // namespace

HyphenFormFilter::Mark HyphenFormFilter::Prepare(char* line) const {
    if (forms_.OnlyAscii())
        return Mark::None;

    // The filter trims again, to the same bytes; a line end inside the line can only follow a
    // NUL, which ends the content first.
    std::optional<HyphenForms::LineEnd> end;
    const std::size_t length =
        forms_.AsAsciiHyphen(line, LineFilter::TrimTrailingBlanks(line, std::strlen(line)), end);
    line[length] = '\0';

    if (end)
        return end->form == HyphenForm::Soft || end->form == HyphenForm::Latin1Soft ? Mark::Soft
                                                                                    : Mark::Hyphen;
    return !forms_.Has(HyphenForm::Ascii) && EndsInAsciiHyphen(line, length) ? Mark::Ordinary
                                                                             : Mark::None;
}

std::string_view HyphenFormFilter::Filter(char* line, Mark mark) {
    std::string_view text = filter_.FilterLine(line);
    if (mark == Mark::Soft && text.ends_with('-'))
        text.remove_suffix(1);
    if (mark == Mark::Ordinary) {
        // Written as a line that is not hyphenated: the "-" stays and the line end closes it.
        char* const written = line + (text.data() - line);
        std::size_t size = text.size();
        if (!text.ends_with('-'))
            written[size++] = '-';
        written[size++] = '\n';
        text = {written, size};
        filter_.StartFile();  // the filter's one way to close the join it opened
    }
    return text;
}
