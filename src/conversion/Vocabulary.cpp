#include "conversion/Vocabulary.h"

#include <memory>
#include <vector>

#include "conversion/HyphenSite.h"
#include "conversion/LineFilter.h"
#include "conversion/LineWords.h"
#include "platform/TextFile.h"

void Vocabulary::ReadFile(const std::string& hostPath) {
    TextReader input;
    if (!input.Open(hostPath))
        return;
    auto line = std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize);
    WordCounts counts;
    std::vector<std::string> forms;
    std::string stem;  // of the line before, when it ended in a split word
    bool split = false;
    while (input.ReadLine(line.get(), LineFilter::kReadSize) != 0) {
        const std::string_view content = LineWords::Content(line.get());
        const LineEndHyphen end = LineEndHyphen::Of(content);
        const char* right = nullptr;
        if (split) {
            HyphenSite site;
            site.end.stem = stem;
            site.rightWord = LineWords::FirstWord(content);
            site.rightToken = LineWords::LeadingToken(site.rightWord);
            right = site.rightToken.empty() ? nullptr : site.rightToken.data();
            if (right != nullptr) {
                forms.push_back(site.KeptForm());
                forms.push_back(site.JoinedForm());
            }
        }
        const char* left = end.form == LineEndHyphen::Form::Hyphen ? end.stem.data() : nullptr;
        LineWords::ForEachToken(content, [&](std::string_view token) {
            if (token.data() != right && token.data() != left)
                counts.Add(token);
        });
        split = left != nullptr;
        if (split)
            stem.assign(end.stem);
    }
    input.Close();

    WordCounts& mine = files_[hostPath];
    for (const std::string& form : forms)
        if (const std::uint32_t n = counts.Count(form); n > 0 && mine.Count(form) == 0)
            mine.Add(form, n);
    folder_.AddAll(counts);
}

const WordCounts& Vocabulary::File(const std::string& hostPath) const {
    const auto found = files_.find(hostPath);
    return found == files_.end() ? none_ : found->second;
}
