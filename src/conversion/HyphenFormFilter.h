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
    HyphenFormFilter(const LineFilter& filter, const HyphenForms& forms)
        : filter_(filter), forms_(forms) {}

    void StartFile() { filter_.StartFile(); }
    bool JoinPending() const { return filter_.JoinPending(); }

    // As LineFilter::FilterLine.
    std::string_view FilterLine(char* line);

private:
    LineFilter filter_;
    HyphenForms forms_;
};
