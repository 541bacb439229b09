/*
 * Splits a text into lines and sorts them into headers, entries and the rest, copying nothing:
 * names are views and values are offsets into the caller's text, which must outlive them. The
 * position is the only state, moved on by each call of Next.
 */
#include "platform/IniScanner.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f\x1A";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

IniScanner::IniScanner(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark))
        pos_ = kByteOrderMark.size();
}

std::string_view IniScanner::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IniScanner::Next(IniLine& line) {
    if (pos_ >= text_.size())
        return false;
    const std::size_t lf = text_.find('\n', pos_);
    // A last line without LF ends with the text, and its next is that same offset.
    const std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
    line = IniLine{};
    line.begin = pos_;
    line.next = lf == std::string_view::npos ? end : lf + 1;
    pos_ = line.next;

    const std::string_view content = Trim(text_.substr(line.begin, end - line.begin));
    line.blank = content.empty();
    if (line.blank || content.front() == ';')
        return true;
    if (content.front() == '[') {
        line.kind = IniLine::Kind::Section;
        // For "[a]" the count is 1; without "]" it is huge and substr cuts it to the rest.
        line.name = Trim(content.substr(1, content.find(']') - 1));
        return true;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return true;
    line.name = Trim(content.substr(0, equals));
    if (line.name.empty())
        return true;
    line.kind = IniLine::Kind::Entry;
    const std::string_view value = Trim(content.substr(equals + 1));
    const std::size_t afterEquals =
        static_cast<std::size_t>(content.data() - text_.data()) + equals + 1;
    // Trim returns a null view for an empty value, so its place is taken from the "=": "key=" at
    // offset 0 gives 4.
    line.valueBegin =
        value.empty() ? afterEquals : static_cast<std::size_t>(value.data() - text_.data());
    line.valueEnd = line.valueBegin + value.size();
    return true;
}
