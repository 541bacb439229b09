#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "decide/DecisionRows.h"

class TextWriter;

// The decision report of a run: one row per line-end hyphen, a tab-separated table with a
// header row, the unsure rows first and each group in the order of the run. Tabs, line ends and
// backslashes in a field are written as \t, \n, \r and \\, so every row is one line; line ends
// are LF. The rows are written as they come, in bounded memory, the unsure ones and the sure
// ones each to a temporary file without a name (gone with the writer, whatever ends the
// program), and the report is put together from them at the end.
class DecisionReportWriter final : public DecisionRows {
public:
    static constexpr const char* kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult";

    // The temporary files go to `hostFolder`, else, where it takes none or when it is empty, to
    // the system's temporary folder. When neither takes them the rows are lost, and WriteTo
    // says why.
    explicit DecisionReportWriter(const std::string& hostFolder);
    DecisionReportWriter(const DecisionReportWriter&) = delete;
    DecisionReportWriter& operator=(const DecisionReportWriter&) = delete;
    ~DecisionReportWriter();

    void Add(DecisionRow row) override;

    // The whole report, to a file or to a stream. Throws std::system_error when the rows could
    // not be kept or the report cannot be written.
    void WriteTo(TextWriter& output);
    void WriteTo(std::ostream& output);
    // The whole report as one text, for a small one.
    std::string Text();

    static std::string Escaped(std::string_view field);
    static void AppendEscaped(std::string& text, std::string_view field);
    // The field as it was before Escaped; a backslash before any other byte stays as written.
    static std::string Unescaped(std::string_view field);
    // A row as the report writes it, its line end included.
    static void AppendRow(std::string& text, const DecisionRow& row);

private:
    class Staged;
    template <typename Put>
    void Write(Put&& put);

    std::unique_ptr<Staged> unsure_;
    std::unique_ptr<Staged> sure_;
    std::string row_;  // the row being added, kept for its room
};
