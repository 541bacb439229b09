#include "conversion/LineEndHyphen.h"

#include "conversion/LineWords.h"

LineEndHyphen LineEndHyphen::Of(std::string_view content) {
    LineEndHyphen end;
    if (content.empty() || content.back() != '-')
        return end;
    end.word = LineWords::LastWord(content);
    if (content.size() >= 2 && content[content.size() - 2] == '-') {
        end.form = Form::Dash;
        return end;
    }
    // The last token of the word that ends right at the hyphen; the walk by characters keeps
    // the second byte of a double-byte character from passing for a letter.
    const std::string_view before = end.word.substr(0, end.word.size() - 1);
    LineWords::ForEachToken(before, [&](std::string_view token) {
        if (token.data() + token.size() == before.data() + before.size())
            end.stem = token;
    });
    end.form = end.stem.empty() ? Form::Lone : Form::Hyphen;
    return end;
}
