/*
 * Builds the whole report as one string in memory, passing the file name and the word fields
 * through the escaping so that their tabs and line ends can't break the table.
 */
#include "conversion/DecisionTable.h"

std::string DecisionTable::Escaped(std::string_view field) {
    std::string escaped;
    escaped.reserve(field.size());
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
            // Without this, a backslash followed by the letter t in a word would read the same as
            // an escaped tab.
            case '\\':
                escaped += "\\\\";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string DecisionTable::Text() const {
    std::string text = std::string(kHeader) + "\n";
    // Two passes group the rows without sorting rows_: sure, unsure, sure comes out as rows 2, 1,
    // 3.
    for (const bool sure : {false, true}) {
        for (const Row& row : rows_) {
            if (row.decision.sure != sure)
                continue;
            text += Escaped(row.file);
            text += '\t';
            text += std::to_string(row.line);
            text += '\t';
            text += HyphenDecision::ActionName(row.decision.action);
            text += '\t';
            text += row.decision.rule;
            text += sure ? "\tyes\t" : "\tno\t";
            text += Escaped(row.left);
            text += '\t';
            text += Escaped(row.right);
            text += '\t';
            text += Escaped(row.result);
            text += '\n';
        }
    }
    return text;
}
