/*
 * Makes the odd paths on disk and pairs each with the text of its refusal.
 */
#include "support/NotAFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/WholeFile.h"

std::vector<NotAFile> MakeNotAFiles(const TempDir& dir) {
    const std::string pipe = dir / "pipe";
    // Created empty first, as truncate needs an existing file; it then grows to one byte over
    // kMaxWholeFile.
    const std::string large = dir.Write("large", "");
    // Sparse, so that it costs no disk.
    if (::mkfifo(pipe.c_str(), 0600) != 0 ||
        ::truncate(large.c_str(), static_cast<off_t>(kMaxWholeFile + 1)) != 0)
        throw std::runtime_error("cannot make the files that are no files");
    return {
        {"Pipe", pipe, "not a regular file"},
        {"Folder", dir.MakeDir("folder"), "Is a directory"},
        {"Device", "/dev/zero", "not a regular file"},
        {"TooLarge", large, "larger than 16 MiB"},
    };
}
