#include "decide/DecisionReportWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace {

DecisionRow Row(int line, bool sure) {
    return {"f.txt",
            static_cast<std::uint64_t>(line),
            {HyphenDecision::Action::Join, "r", sure},
            "left-",
            "right",
            "leftright"};
}

// Enough rows that each group goes to its file in several pieces, in an order that mixes them:
// the report holds the unsure ones first, each group in the order it came.
TEST(DecisionReportWriter, UnsureRowsFirstEachGroupInItsOrder) {
    TempDir dir;
    DecisionReportWriter report(dir.Path());
    std::string unsure;
    std::string sure;
    for (int line = 1; line <= 20'000; ++line) {
        const bool isSure = line % 7 != 0;
        report.Add(Row(line, isSure));
        DecisionReportWriter::AppendRow(isSure ? sure : unsure, Row(line, isSure));
    }
    EXPECT_EQ(report.Text(), std::string(DecisionReportWriter::kHeader) + "\n" + unsure + sure);
    // Its files have no names: nothing is left in the folder.
    EXPECT_TRUE(FolderNames(dir.Path()).empty());
}

// Where the report's folder takes no temporary file, the system's folder does; where neither
// does, the report cannot be written and says why.
TEST(DecisionReportWriter, RowsThatCannotBeKeptAreTold) {
    TempDir dir;
    {
        FaultyFileSystem fs;
        fs.openFault = [&](const std::string& path, int flags) {
            return (flags & O_TMPFILE) == O_TMPFILE && path == dir.Path() ? EACCES : 0;
        };
        DecisionReportWriter report(dir.Path());
        report.Add(Row(1, false));
        EXPECT_NE(report.Text().find("f.txt\t1\t"), std::string::npos);
    }
    FaultyFileSystem fs;
    fs.openFault = [](const std::string&, int flags) {
        return (flags & O_TMPFILE) == O_TMPFILE ? EROFS : 0;
    };
    DecisionReportWriter report(dir.Path());
    report.Add(Row(1, true));
    try {
        report.Text();
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::read_only_file_system);
    }
}

TEST(DecisionReportWriter, AFullDiskWhileKeepingRowsIsTold) {
    TempDir dir;
    FaultyFileSystem fs;
    fs.spaceLeft = 1000;
    DecisionReportWriter report(dir.Path());
    for (int line = 1; line <= 5'000; ++line)
        report.Add(Row(line, true));
    try {
        report.Text();
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_space_on_device);
        EXPECT_NE(std::string(error.what()).find(dir.Path()), std::string::npos) << error.what();
    }
}

}  // namespace
