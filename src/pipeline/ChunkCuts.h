#pragma once

#include <cstddef>

// Where a file's raw bytes (CR LF on disk) can be cut into chunks that each begin where a line
// read (TextReader::ReadLine with LineFilter::kReadSize) begins, so that a chunk converts on its
// own as the same bytes would line by line.

// After the last LF, else (a line longer than the bytes, whose reads are then all of
// kReadSize - 1 bytes) after the last whole read that a byte follows. 0 when there is no such
// place yet.
std::size_t CutAfterLastRead(const char* bytes, std::size_t size);

// Where the last read of bytes[0, cut) starts, `cut` being a place CutAfterLastRead gives or the
// end of the file. `scratch` needs room for LineFilter::kReadSize bytes.
std::size_t LastReadStart(const char* bytes, std::size_t cut, char* scratch);
