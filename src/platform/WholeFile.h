#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file access for the small files that are read and rewritten in one piece: the settings
// and the word list. Only regular files are read, opened without blocking, so a pipe never
// waits and a device never streams; and none larger than kMaxWholeFile, so that a file put in
// the wrong place is refused rather than read into memory.

inline constexpr std::size_t kMaxWholeFile = std::size_t{16} << 20;

// Reads every byte of a host file into `bytes`. Returns the reason it could not be opened
// (missing, not allowed, FileRefusal); a read error on the open file throws std::system_error.
std::error_code ReadWholeFile(const std::string& hostPath, std::string& bytes);

// Whether ReadWholeFile could open the file, without reading it.
std::error_code CheckWholeFile(const std::string& hostPath);

// Changes a host file, or creates it (and any missing folder above it, private to the user).
// An advisory lock (flock) on the file is held from the read through the rename, so programs
// that update the file at the same time each see the others' changes and none is lost.
// `change` gets the current bytes (empty for a new file) and returns the new ones, or nothing
// to leave the file as it is. The new bytes go to a hidden temporary file beside the old one,
// are synced and renamed over it, so a full disk or a crash leaves either the old file or the
// new one, never a part. A symbolic link is followed: the file it names is changed and the
// link stays. The file keeps its permission bits. Something other than a regular file at the
// name is refused and left alone.
std::error_code UpdateWholeFile(
    const std::string& hostPath,
    const std::function<std::optional<std::string>(const std::string& old)>& change);

// UpdateWholeFile with the same new bytes whatever the old ones were.
std::error_code ReplaceWholeFile(const std::string& hostPath, std::string_view bytes);
