#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"

namespace fs = std::filesystem;

namespace {

// Where --report may put the report, checked before the run starts: a place it could not be
// written to, or a file it must never replace, stops the run before any file is touched.
struct RefusedCase : NamedCase<RefusedCase> {
    // Makes the report's place in the folder of scans; returns the --report value.
    std::function<std::string(const std::string& scans)> make;
    const char* reason;
    // A fault of the file system while the run checks the place.
    std::function<void(FaultyFileSystem&, const std::string& scans)> fault = {};
};

const RefusedCase kRefused[] = {
    {"WriteProtectedFile",
     [](const std::string& scans) {
         const std::string path = scans + "/../kept.tsv";
         ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0444));
         return path;
     },
     "write-protected"},
    {"Folder", [](const std::string& scans) { return scans; }, "not a regular file"},
    {"Pipe",
     [](const std::string& scans) {
         const std::string path = scans + "/../pipe";
         ::mkfifo(path.c_str(), 0600);
         return path;
     },
     "not a regular file"},
    {"Device", [](const std::string&) { return std::string("/dev/full"); }, "not a regular file"},
    {"LinkToAFile",
     [](const std::string& scans) {
         const std::string path = scans + "/../link.tsv";
         ::close(::open((scans + "/../kept").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
         ::symlink((scans + "/../kept").c_str(), path.c_str());
         return path;
     },
     "not a regular file"},
    {"DanglingLink",
     [](const std::string& scans) {
         const std::string path = scans + "/../dangling.tsv";
         ::symlink((scans + "/../nowhere.tsv").c_str(), path.c_str());
         return path;
     },
     "not a regular file"},
    {"MissingFolder", [](const std::string& scans) { return scans + "/../nowhere/r.tsv"; },
     "No such file or directory"},
    {"ListedInput", [](const std::string& scans) { return scans + "/a.dat"; },
     "an input of this run, which is never replaced"},
    {"FolderNotWritable", [](const std::string& scans) { return scans + "/../r.tsv"; },
     "Permission denied",
     [](FaultyFileSystem& fs, const std::string& scans) {
         fs.accessFault = [folder = scans + "/../"](const std::string& path, int mode) {
             return path == folder && (mode & W_OK) != 0 ? EACCES : 0;
         };
     }},
};

class ReportTargetRefused : public CliFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ReportTargetRefused, StopsTheRunBeforeAnyFileWithTheReason) {
    Scan("a.dat", "frob-\r\nnicated\r\n");
    const std::string report = GetParam().make(scans_);
    const std::string before = ReadBytes(Scans("a.dat"));
    const bool link = fs::is_symlink(fs::symlink_status(report));
    FaultyFileSystem faults;
    if (GetParam().fault)
        GetParam().fault(faults, scans_);
    EXPECT_EQ(Main({"--convert", "--report=" + report, scans_}), 1);
    EXPECT_NE(err_.str().find(report + ": " + GetParam().reason), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(Exists(Scans("A.TXT")));
    EXPECT_EQ(ReadBytes(Scans("a.dat")), before);
    // A link stays, and what it points to gets nothing.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(report)), link);
    EXPECT_FALSE(Exists(scans_ + "/../nowhere.tsv"));
    EXPECT_FALSE(ReadBytes(scans_ + "/../kept").starts_with("file\t"));
}

INSTANTIATE_TEST_SUITE_P(Places, ReportTargetRefused, testing::ValuesIn(kRefused), CaseName());

class ReportTarget : public CliFixture {};

// The report's name counts as taken from the start, in any letter case: the output that would
// have had it is numbered, and both are there after the run.
TEST_F(ReportTarget, OutputNeverTakesTheReportsName) {
    Scan("a.dat", "frob-\r\nnicated\r\n");
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string report;
    } cases[] = {
        {"SameName", {}, "A.TXT"},
        {"OtherCase", {}, "a.txt"},
        {"NumberedName", {"--decide=vocabulary", "--dictionary=none", "--across-files"}, "A.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Scans(c.report));
        for (const char* old : {"A.TXT", "A.000", "A.001"})
            fs::remove(Scans(old));
        std::vector<std::string> args = {"--convert", "--report=" + Scans(c.report)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(scans_);
        ASSERT_EQ(Main(args), 0) << err_.str();
        EXPECT_TRUE(ReadBytes(Scans(c.report)).starts_with("file\tline\t")) << c.report;
        EXPECT_EQ(out_.str().find(Scans(c.report) + " ]"), std::string::npos) << out_.str();
        int outputs = 0;
        for (const char* name : {"A.TXT", "A.000", "A.001"})
            outputs += name != c.report && ReadBytes(Scans(name)) == "frobnicated\r\n";
        EXPECT_EQ(outputs, 1) << out_.str();
    }
}

// A disk that fills while the report is written leaves no report, and says why; the outputs
// already in place stay.
TEST_F(ReportTarget, FullDiskWhileWritingItLeavesNoReport) {
    Scan("a.dat", "frob-\r\nnicated\r\n");
    FaultyFileSystem disk;
    disk.spaceLeft = 20;
    const std::string report = temp_ / "r.tsv";
    EXPECT_EQ(Main({"--convert", "--report=" + report, scans_}), 1);
    EXPECT_EQ(err_.str(), "morvane: the decision report could not be written: " + report + ": " +
                              std::strerror(ENOSPC) + "\n");
    EXPECT_FALSE(Exists(report));
    EXPECT_EQ(ReadBytes(Scans("A.TXT")), "frobnicated\r\n");
    EXPECT_EQ(FolderNames(temp_.Path()), (std::set<std::string>{"bin", "scans", "win"}));
}

}  // namespace
