#pragma once

#include <string>
#include <string_view>

// Whole-file access for small files that are read and rewritten in one piece (settings).

// Reads every byte of a regular host file into `bytes`; false (errno set) when it cannot be
// read or is no regular file (a pipe, a device or a folder is refused without waiting on it).
bool ReadWholeFile(const std::string& hostPath, std::string& bytes);

// Replaces a host file by `bytes`, or creates it (and any missing folder above it, private to
// the user). The bytes go to a temporary file beside it, are synced and then renamed over the
// old file, so a full disk or a crash leaves either the old file or the new one, never a part.
// A symbolic link is followed: the file it names is replaced and the link stays. An existing
// file keeps its permission bits. False when the file could not be written.
bool ReplaceWholeFile(const std::string& hostPath, std::string_view bytes);
