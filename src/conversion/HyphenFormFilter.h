#pragma once

#include <string_view>

#include "conversion/HyphenForms.h"
#include "conversion/LineFilter.h"

// The line filter with the run's hyphen forms: a line that ends in a recognised form is handed
// to the filter as ending in "-", so it is joined (the form removed) or, for a listed word,
// kept as "-"; a soft hyphen is never kept. With ascii not among the forms, a final "-" is an
// ordinary byte and its line is not joined. Soft hyphens inside a line are removed when the
// forms say so. With ascii alone it gives exactly the filter's bytes.
class HyphenFormFilter {
public:
    // What Prepare found at the end of a line, for Filter.
    enum class Mark {
        None,      // no form to handle: the filter's own line
        Hyphen,    // a recognised form, now "-"
        Soft,      // a soft hyphen, now "-", which the output never keeps
        Ordinary,  // a final "-" that is not a hyphen, since ascii is not among the forms
    };

    HyphenFormFilter(const LineFilter& filter, const HyphenForms& forms)
        : filter_(filter), forms_(forms) {}

    void StartFile() { filter_.StartFile(); }
    bool JoinPending() const { return filter_.JoinPending(); }
    // Whether Prepare leaves every line as it is.
    bool OnlyAscii() const { return forms_.OnlyAscii(); }

    // As LineFilter::FilterLine.
    std::string_view FilterLine(char* line) { return Filter(line, Prepare(line)); }

    // The two halves of FilterLine, for a caller that looks at the line in between. Prepare
    // writes the line, NUL-terminated, as the filter is to see it: a recognised form at its
    // end as "-", soft hyphens inside it removed; with ascii alone it changes nothing.
    Mark Prepare(char* line) const;
    // Filters a prepared line.
    std::string_view Filter(char* line, Mark mark);

private:
    LineFilter filter_;
    HyphenForms forms_;
};
