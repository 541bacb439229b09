#include "decide/PinnedDecisions.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <system_error>
#include <tuple>

#include "decide/DecisionReportWriter.h"
#include "platform/FileRefusal.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {

using translation::Mark;

using Action = HyphenDecision::Action;
using Row = PinnedFile::Row;

// Bytes asked per read: a longer line arrives in pieces, of which only the wanted fields stay.
constexpr std::size_t kPiece = 4096;
// The header's columns looked at; a spreadsheet may add a few of its own.
constexpr std::size_t kMostColumns = 64;

enum Slot { kFile, kLine, kDecision, kLeft, kRight, kSlots };
constexpr std::string_view kSlotNames[kSlots] = {"file", "line", "decision", "left", "right"};

// One line cut at its tabs into the fields that are wanted, each kept up to kMostFieldBytes.
class LineFields {
public:
    // Field `column` of each line goes to slot slotOf[column]; -1 and columns past the end are
    // skipped.
    void Want(std::vector<int> slotOf, std::size_t slots) {
        slotOf_ = std::move(slotOf);
        fields_.assign(slots, {});
    }
    void Start() {
        for (std::string& field : fields_)
            field.clear();
        column_ = 0;
        bytes_ = 0;
        tooLong_ = false;
    }
    void Add(std::string_view piece) {
        bytes_ += piece.size();
        for (const char c : piece) {
            if (c == '\t') {
                ++column_;
            } else if (column_ < slotOf_.size() && slotOf_[column_] >= 0) {
                std::string& field = fields_[static_cast<std::size_t>(slotOf_[column_])];
                if (field.size() < PinnedDecisions::kMostFieldBytes)
                    field += c;
                else
                    tooLong_ = true;
            }
        }
    }

    std::size_t Columns() const { return column_ + 1; }
    bool Empty() const { return bytes_ == 0; }
    bool TooLong() const { return tooLong_; }
    std::string& Field(std::size_t slot) { return fields_[slot]; }

private:
    std::vector<int> slotOf_;
    std::vector<std::string> fields_;
    std::size_t column_ = 0;
    std::size_t bytes_ = 0;
    bool tooLong_ = false;
};

// A spreadsheet may pad a cell with blanks or put it in double quotes.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \"");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \"") - first + 1);
}

// A spreadsheet may capitalise the word typed into a cell.
std::optional<Action> ActionNamedInAnyCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return HyphenDecision::ActionNamed(lower);
}

// The columns' places, from the header's names.
std::vector<int> SlotsOfColumns(LineFields& header, std::size_t columns) {
    std::vector<int> slotOf(columns, -1);
    std::string& first = header.Field(0);
    if (first.starts_with("\xEF\xBB\xBF"))  // the byte order mark of a UTF-8 export
        first.erase(0, 3);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        std::size_t column = 0;
        while (column < columns && header.Field(column) != kSlotNames[slot])
            ++column;
        if (column == columns) {
            throw PinnedDecisions::Malformed(
                1,
                Mark("this is no decision report: its first line names no column '%1' (a "
                     "report's first line names file, line, decision, rule, sure, left, right "
                     "and result)"),
                {std::string(kSlotNames[slot])});
        }
        if (slotOf[column] < 0)
            slotOf[column] = static_cast<int>(slot);
    }
    return slotOf;
}

std::size_t FieldsNeeded(const std::vector<int>& slotOf) {
    std::size_t needed = 0;
    for (std::size_t column = 0; column < slotOf.size(); ++column)
        if (slotOf[column] >= 0)
            needed = column + 1;
    return needed;
}

// A row of the file; false for a dash, which is no reviewer's choice.
bool ReadRow(LineFields& fields, std::size_t needed, std::uint64_t at, Row& row) {
    if (fields.TooLong())
        throw PinnedDecisions::Malformed(at, Mark("a field is longer than %1 bytes"),
                                         {std::to_string(PinnedDecisions::kMostFieldBytes)});
    if (fields.Columns() < needed) {
        throw PinnedDecisions::Malformed(
            at,
            Mark("the row has %1 fields, fewer than the %2 that reach its file, line, decision, "
                 "left and right"),
            {std::to_string(fields.Columns()), std::to_string(needed)});
    }
    if (fields.Field(kFile).empty())
        throw PinnedDecisions::Malformed(at, Mark("the row names no file"));
    const std::string_view line = Trimmed(fields.Field(kLine));
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), row.line);
    if (line.empty() || error != std::errc() || end != line.data() + line.size() || row.line == 0)
        throw PinnedDecisions::Malformed(at, Mark("the line '%1' is no line number"),
                                         {fields.Field(kLine)});
    const std::optional<Action> action = ActionNamedInAnyCase(Trimmed(fields.Field(kDecision)));
    if (action == Action::Dash)
        return false;
    if (!action) {
        throw PinnedDecisions::Malformed(at,
                                         Mark("the decision '%1' is none of join, keep and leave"),
                                         {fields.Field(kDecision)});
    }
    row.action = *action;
    row.left = DecisionReportWriter::Unescaped(fields.Field(kLeft));
    row.right = DecisionReportWriter::Unescaped(fields.Field(kRight));
    row.sourceLine = at;
    return true;
}

// The rows of one file by line, each hyphen once: a line longer than a read of the filter has a
// row for each hyphen at the end of a read, told apart by its words. A row repeated as it was is
// dropped, one that says otherwise of the same hyphen is an error.
std::vector<Row> OnePerHyphen(const std::string& file, std::vector<Row> rows) {
    const auto hyphen = [](const Row& row) { return std::tie(row.line, row.left, row.right); };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return hyphen(a) < hyphen(b); });
    std::vector<Row> kept;
    for (Row& row : rows) {
        if (!kept.empty() && hyphen(kept.back()) == hyphen(row)) {
            const Row& earlier = kept.back();
            if (earlier.action == row.action)
                continue;
            throw PinnedDecisions::Malformed(
                std::max(earlier.sourceLine, row.sourceLine),
                Mark("the hyphen of %1:%2 is decided otherwise on line %3"),
                {file, std::to_string(row.line),
                 std::to_string(std::min(earlier.sourceLine, row.sourceLine))});
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

}  // namespace

PinnedDecisions PinnedDecisions::Load(const std::string& hostPath) {
    TextReader reader;
    if (!reader.Open(hostPath)) {
        // Opening refuses anything but a regular file, with EINVAL.
        const int error = errno;
        ThrowIoError(error == EINVAL ? make_error_code(FileRefusal::NotRegularFile)
                                     : std::error_code(error, std::generic_category()),
                     translation::Mark("opening %1"), hostPath);
    }

    LineFields fields;
    std::vector<int> identity(kMostColumns);
    for (std::size_t column = 0; column < kMostColumns; ++column)
        identity[column] = static_cast<int>(column);
    fields.Want(identity, kMostColumns);
    std::size_t needed = 0;
    std::unordered_map<std::string, std::vector<Row>> byFile;

    std::uint64_t at = 0;
    const auto endLine = [&] {
        if (at == 1) {
            const std::vector<int> slotOf =
                SlotsOfColumns(fields, std::min(fields.Columns(), kMostColumns));
            needed = FieldsNeeded(slotOf);
            fields.Want(slotOf, kSlots);
            return;
        }
        Row row;
        if (!fields.Empty() && ReadRow(fields, needed, at, row))
            byFile[DecisionReportWriter::Unescaped(fields.Field(kFile))].push_back(std::move(row));
    };
    const auto piece = std::make_unique<char[]>(kPiece);
    bool inLine = false;
    while (const std::size_t size = reader.ReadLine(piece.get(), kPiece)) {
        std::string_view bytes(piece.get(), size);
        if (!inLine) {
            ++at;
            fields.Start();
            inLine = true;
        }
        const bool ends = bytes.back() == '\n';
        if (ends)
            bytes.remove_suffix(1);
        fields.Add(bytes);
        if (ends) {
            endLine();
            inLine = false;
        }
    }
    if (inLine)
        endLine();
    if (at == 0)
        throw Malformed(1, Mark("the file is empty; a decision report's first line names its "
                                "columns"));

    PinnedDecisions decisions;
    for (auto& [file, rows] : byFile) {
        std::vector<Row> kept = OnePerHyphen(file, std::move(rows));
        decisions.rows_ += kept.size();
        decisions.files_.emplace(file, PinnedFile(std::move(kept)));
    }
    return decisions;
}

const PinnedFile* PinnedDecisions::For(std::string_view file) const {
    const auto found = files_.find(file);
    return found == files_.end() ? nullptr : &found->second;
}

PinnedDecisions::Outcome PinnedDecisions::Tally(const std::set<std::string>& read) const {
    Outcome outcome;
    for (const auto& [name, file] : files_) {
        const bool wasRead = read.contains(name);
        for (std::size_t i = 0; i < file.Rows().size(); ++i) {
            if (file.Applied(i))
                ++outcome.applied;
            else if (wasRead)
                outcome.changed.push_back({name, file.Rows()[i].line});
            else
                ++outcome.elsewhere;
        }
    }
    std::sort(outcome.changed.begin(), outcome.changed.end(), [](const auto& a, const auto& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return outcome;
}
