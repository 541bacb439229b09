#pragma once

#include <string>
#include <vector>

#include "support/TempDir.h"

// Things that may stand at the name of a settings file or word list but must never be read: a
// pipe (opening it would wait for a writer forever), a folder, a device that never ends and a
// file larger than any such file can sanely be. `reason` is the refusal's text.
struct NotAFile {
    const char* name;
    std::string path;
    std::string reason;
};

// One of each, made in `dir` (the device is /dev/zero).
std::vector<NotAFile> MakeNotAFiles(const TempDir& dir);
