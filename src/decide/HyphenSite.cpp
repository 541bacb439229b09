#include "decide/HyphenSite.h"

#include "conversion/LineWords.h"

namespace {

// `mark`, the stem, `between` and the right token, folded as WordCounts keeps words, in one
// allocation: the vocabulary makes four of these for every line-end hyphen.
std::string Form(const HyphenSite& site, std::string_view mark, std::string_view between) {
    std::string form;
    if (site.rightToken.empty() || site.end.stem.empty())
        return form;
    form.reserve(mark.size() + site.end.stem.size() + between.size() + site.rightToken.size());
    form += mark;
    const auto addFolded = [&](std::string_view text) {
        for (const char c : text)
            form += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    };
    addFolded(site.end.stem);
    form += between;
    addFolded(site.rightToken);
    return form;
}

}  // namespace

HyphenSite HyphenSite::Of(std::string_view content, std::string_view nextContent) {
    HyphenSite site;
    site.end = LineEndHyphen::Of(content);
    site.rightWord = LineWords::FirstWord(nextContent);
    site.rightToken = LineWords::LeadingToken(site.rightWord);
    return site;
}

std::string HyphenSite::KeptForm() const {
    return Form(*this, "", "-");
}

std::string HyphenSite::JoinedForm() const {
    return Form(*this, "", "");
}

std::string HyphenSite::SplitHereKey() const {
    return Form(*this, "-", "-");
}

std::string HyphenSite::SplitAnywhereKey() const {
    return Form(*this, "--", "");
}
