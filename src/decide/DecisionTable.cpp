/*
 * Builds the report text from the collected rows and converts single fields between raw and
 * escaped form. Text appends each row straight into one buffer through AppendEscaped, which
 * Escaped wraps for a single field. Unescaped reverses the same four escapes, so the two switches
 * must change together.
 */
#include "decide/DecisionTable.h"

std::string DecisionTable::Escaped(std::string_view field) {
    std::string escaped;
    AppendEscaped(escaped, field);
    return escaped;
}

void DecisionTable::AppendEscaped(std::string& escaped, std::string_view field) {
    // Most fields hold nothing to escape: they go in whole.
    if (field.find_first_of("\t\n\r\\") == std::string_view::npos) {
        escaped += field;
        return;
    }
    for (const char c : field) {
        switch (c) {
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            default:
                escaped += c;
        }
    }
}

std::string DecisionTable::Unescaped(std::string_view field) {
    std::string plain;
    plain.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        // A backslash that ends the field has no partner and is copied as it stands.
        if (c == '\\' && i + 1 < field.size()) {
            switch (field[i + 1]) {
                case 't':
                    c = '\t';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case '\\':
                    break;
                default:
                    // Only the backslash goes out here; the byte after it takes its own turn in
                    // the loop.
                    plain += c;
                    continue;
            }
            // Passes the escape's second byte: backslash, backslash, t gives a backslash and a t,
            // not a tab.
            ++i;
        }
        plain += c;
    }
    return plain;
}

std::string DecisionTable::Text() const {
    std::string text = std::string(kHeader) + "\n";
    std::size_t size = text.size();
    // An estimate only: escapes lengthen fields, and the string then grows by itself.
    for (const Row& row : rows_)
        size += row.file.size() + row.left.size() + row.right.size() + row.result.size() + 40;
    text.reserve(size);
    // Two passes over the rows group them without sorting, which keeps the run's order within each
    // group.
    for (const bool sure : {false, true}) {
        for (const Row& row : rows_) {
            if (row.decision.sure != sure)
                continue;
            AppendEscaped(text, row.file);
            text += '\t';
            text += std::to_string(row.line);
            text += '\t';
            text += HyphenDecision::ActionName(row.decision.action);
            text += '\t';
            // Action and rule go in unescaped, so neither may hold a tab or line end.
            text += row.decision.rule;
            text += sure ? "\tyes\t" : "\tno\t";
            AppendEscaped(text, row.left);
            text += '\t';
            AppendEscaped(text, row.right);
            text += '\t';
            AppendEscaped(text, row.result);
            text += '\n';
        }
    }
    return text;
}
