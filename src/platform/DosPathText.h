#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Backslashes in DOS paths and names. Host names are UTF-8 where they are valid UTF-8 and
// Shift-JIS elsewhere, and many Shift-JIS characters end in the byte of a backslash (表 is
// 0x95 0x5C, ソ 0x83 0x5C): that byte is then part of the character, never a separator. A path
// is read one component at a time, so a folder in UTF-8 may hold a file named in Shift-JIS.
//
// A backslash byte ends a component unless the bytes since the component began are not valid
// UTF-8 and, read as Shift-JIS, end in the first byte of a double-byte character. The few
// components that could be read either way (the bytes before the backslash happen to be valid
// UTF-8 too) are taken as UTF-8 here; DosNamespace asks the folder which one exists.

// Where the component that starts at `from` ends: the separator's position, or npos.
std::size_t NextDosSeparator(std::string_view path, std::size_t from);
// Every separator of a path, in order.
std::vector<std::size_t> DosSeparators(std::string_view path);
// Whether the backslash byte at `at`, in the component that starts at `from`, could be the
// second byte of a Shift-JIS character: the bytes before it, read as Shift-JIS, end in a
// first byte.
bool MayBeSecondByte(std::string_view path, std::size_t from, std::size_t at);
// Whether a host name holds a backslash as a character: such a name cannot be a DOS name,
// since a path would split it in two.
bool HoldsBackslash(std::string_view name);
// The first `c` (an ASCII character such as ']') at or after `from` that is a character of its
// own, not the second byte of a Shift-JIS character; npos when there is none.
std::size_t FindDosCharacter(std::string_view text, char c, std::size_t from = 0);
