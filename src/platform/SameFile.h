#pragma once

#include <sys/stat.h>

#include <string>

// Whether two host paths name one file: the same text, or the same device and inode once links
// are followed (a hard link or a symbolic link to a file is that file). Used to keep an input
// from ever being opened for writing. An empty path names no file.
bool SameHostFile(const std::string& a, const std::string& b);

// Whether two states of a file, taken at different times, are of one file unchanged: the same
// device and inode, size and time of the last change to its bytes.
bool SameFileState(const struct stat& a, const struct stat& b);
