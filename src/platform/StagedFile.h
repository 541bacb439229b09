#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/TextFile.h"

// A new file written without a name in its folder and given its final name only once it is
// complete: no final name ever holds part of a file, whatever stops the writing (an error, a
// signal, a crash, kill -9), and no name is left behind. Where the file system has no unnamed
// files, it is written under a hidden name that nobody can guess (".NAME.morvane-" and 16
// random hex digits), removed when the object goes and when a stop signal ends the program,
// registered for that before it exists.
class StagedFile {
public:
    enum class Placement {
        NewName,       // only where no entry of that name exists
        ReplaceEntry,  // in place of the entry of that name (a link is replaced, not followed)
    };

    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Creates the temporary file in `hostFolder` for a file to be called `name`, with the
    // permission bits `mode` less the umask. Write errors name `shownPath`. False, errno set,
    // when it cannot be created.
    bool Create(const std::string& hostFolder, const std::string& name, mode_t mode,
                const std::string& shownPath);
    TextWriter& Writer() { return writer_; }
    // Flushes and closes the file; throws std::system_error when its bytes could not be written.
    void Finish();
    // Gives the finished file its final host path. False, errno set (EEXIST for a new name
    // that is taken), when the rename fails; the file then stays staged for another try.
    bool Place(const std::string& hostPath, Placement placement);
    // Removes the temporary file.
    void Discard() noexcept;

private:
    bool CreateNamed(const std::string& folder, const std::string& name, mode_t mode,
                     const std::string& shownPath);
    bool PlaceUnnamed(const std::string& hostPath, Placement placement);

    TextWriter writer_;
    int unnamed_ = -1;      // the unnamed file, held open until it has its name
    std::string tempPath_;  // the hidden name, where there are no unnamed files
    int slot_ = -1;
};

// Puts `bytes` (as they are, no line-end translation) at `hostPath` through a staged file: a
// regular file there is replaced, keeping its permission bits, a link there is replaced, not
// written through, and anything else there (a folder, a pipe, a device) is refused with EEXIST.
std::error_code ReplaceEntryWith(const std::string& hostPath, std::string_view bytes);
// The same with the bytes that `write` writes, as they are; what it throws as std::system_error
// is the error returned.
std::error_code ReplaceEntryWith(const std::string& hostPath,
                                 const std::function<void(TextWriter& output)>& write);
