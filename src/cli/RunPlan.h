#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class DosNamespace;

// One run of `morvane --convert`: a host folder and the pattern of its files.
struct PlannedRun {
    std::string hostFolder;
    std::string pattern;
};

// The runs that one `morvane --convert` makes of its operands. No operand, or a FOLDER first,
// is one run of FOLDER (default: the working folder) and PATTERN (default: *.*). With
// --recursive every folder under FOLDER is a run of its own too, each folder before the
// folders in it, sorted ignoring case, hidden folders and links to folders left out; a folder
// without a matching file makes no run. Otherwise every operand is a FILE, converted as one
// FILE alone is: a run of its folder with its name as the pattern.
class RunPlan {
public:
    enum class Recursion { Off, On };

    // Throws UsageError for operands that do not go together. A FILE that is missing or not a
    // regular file, or a working folder that cannot be found, is told on `err` and left out.
    static RunPlan Make(const std::vector<std::string>& operands, Recursion recursion,
                        const DosNamespace& dos, std::ostream& err);

    const std::vector<PlannedRun>& Runs() const { return runs_; }
    // With several runs, the host paths of every file that they list: no run may replace
    // another's input either. Empty for one run, which keeps its own inputs.
    const std::vector<std::string>& Inputs() const { return inputs_; }
    // How many operands were told on `err` and left out.
    int LeftOut() const { return leftOut_; }
    // The host paths of the files that the runs list now.
    std::vector<std::string> ListedFiles(const DosNamespace& dos) const;

private:
    void AddFolder(const std::string& given, const std::string& pattern, Recursion recursion,
                   const DosNamespace& dos, std::ostream& err);
    void AddTree(const std::string& hostFolder, const std::string& pattern,
                 const DosNamespace& dos);
    void AddFiles(const std::vector<std::string>& operands, std::ostream& err);

    std::vector<PlannedRun> runs_;
    std::vector<std::string> inputs_;
    int leftOut_ = 0;
};
