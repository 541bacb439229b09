/*
 * Pairs the hyphenated end of one line with the first word of the next and builds lookup strings
 * from the two; without a stem or a right-hand token, each of these strings is empty.
 */
#include "conversion/HyphenSite.h"

#include "conversion/LineWords.h"
#include "conversion/WordCounts.h"

HyphenSite HyphenSite::Of(std::string_view content, std::string_view nextContent) {
    HyphenSite site;
    site.end = LineEndHyphen::Of(content);
    site.rightWord = LineWords::FirstWord(nextContent);
    site.rightToken = LineWords::LeadingToken(site.rightWord);
    return site;
}

std::string HyphenSite::KeptForm() const {
    if (rightToken.empty() || end.stem.empty())
        return {};
    return WordCounts::Folded(std::string(end.stem) + "-" + std::string(rightToken));
}

std::string HyphenSite::JoinedForm() const {
    if (rightToken.empty() || end.stem.empty())
        return {};
    return WordCounts::Folded(std::string(end.stem) + std::string(rightToken));
}

std::string HyphenSite::SplitHereKey() const {
    std::string kept = KeptForm();
    return kept.empty() ? kept : "-" + kept;
}

// The place of the split drops out: "ex-" with "ample" and "exam-" with "ple" both give
// "--example", while SplitHereKey tells them apart.
std::string HyphenSite::SplitAnywhereKey() const {
    std::string joined = JoinedForm();
    return joined.empty() ? joined : "--" + joined;
}
