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
