#pragma once

#include <cstddef>

// Where a file's raw bytes (CR LF on disk) can be cut into chunks that each begin where a read
// (TextReader::ReadLine with LineFilter::kReadSize) begins, so that a chunk converts on its own
// as the same bytes would line by line. `bytes` is where a read begins; reads are counted from
// there.

// The last place in (bytes, limit] where a read ends; `bytes` when there is none. The bytes up
// to `end` (at or past `limit`) may be looked at, so that a CR LF across `limit` is seen whole.
const char* LastReadEnd(const char* bytes, const char* limit, const char* end);

// Where the last read of [bytes, cut) starts, `cut` being where a read ends.
const char* LastReadStart(const char* bytes, const char* cut);

// A page's blank line as OCR ends a page: a read of spaces, tabs and CRs before its LF.
bool IsBlankRead(const char* read, const char* readEnd);
// Whether the read at `read` starts with a form feed after spaces, tabs and CRs.
bool StartsWithFormFeed(const char* read, const char* end);

// Where to cut instead of `cut` (a read's end in (bytes, end)) so that a page's last blank line
// and the next line, which starts with a form feed, fall in one chunk: before the blank line,
// or after that next line when the blank line is the chunk's first read. `cut` itself
// otherwise.
const char* KeepPageBreakWhole(const char* bytes, const char* cut, const char* end);
