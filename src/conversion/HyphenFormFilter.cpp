#include "conversion/HyphenFormFilter.h"

#include <cstring>

namespace {

// The filter's own hyphen test on a trimmed line: a final "-" that no "-" precedes.
bool EndsInAsciiHyphen(const char* line, std::size_t length) {
    return length > 0 && line[length - 1] == '-' && (length == 1 || line[length - 2] != '-');
}

}  // namespace

std::string_view HyphenFormFilter::FilterLine(char* line) {
    if (forms_.OnlyAscii())
        return filter_.FilterLine(line);

    // The filter trims again, to the same bytes; a line end inside the line can only follow a
    // NUL, which ends the content first.
    std::size_t length = LineFilter::TrimTrailingBlanks(line, std::strlen(line));
    const std::optional<HyphenForms::LineEnd> end = forms_.FindLineEnd(line, length);
    const std::size_t body = length - (end ? end->size : 0);
    length = forms_.RemoveSoftHyphens(line, body);
    if (end) {
        line[length++] = '-';
    }
    line[length] = '\0';

    const bool ordinaryHyphen =
        !end && !forms_.Has(HyphenForm::Ascii) && EndsInAsciiHyphen(line, length);
    std::string_view text = filter_.FilterLine(line);
    if (end && (end->form == HyphenForm::Soft || end->form == HyphenForm::Latin1Soft) &&
        text.ends_with('-')) {
        text.remove_suffix(1);
    }
    if (ordinaryHyphen) {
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
