#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// The files a run has listed as its inputs. None of them may ever be replaced by an output,
// however its name is reached: by its own path, or through a hard or symbolic link.
class ListedInputs {
public:
    ListedInputs() = default;
    // The inputs' host paths, as listed; each is identified by device and inode as well.
    // `others`, when given, are inputs of the same command beyond this run's (the command line
    // makes several runs of one command), kept alike; they must outlive this.
    explicit ListedInputs(const std::vector<std::string>& hostPaths,
                          const ListedInputs* others = nullptr);

    // Whether the host path names one of the inputs, or one of the others.
    bool Contains(const std::string& hostPath) const;

    // The run's report: its name counts as taken for every output, whether or not the report
    // is there yet, and in any letter case, as DOS names compare.
    void ReserveReport(const std::string& hostPath);
    bool IsReport(const std::string& hostPath) const;

private:
    std::string reportFolder_;
    std::string reportName_;
    std::set<std::string> paths_;
    std::set<std::pair<dev_t, ino_t>> files_;
    const ListedInputs* others_ = nullptr;
};
