#pragma once

#include <string_view>

struct HyphenSite;
struct LineEndHyphen;

// What the letters and marks of a line-end hyphen and of the word after it say, whatever the
// text's own words: the pieces that meet at the break, and the shapes of code, of addresses
// and of names, which hold no hyphen or one of their own.
namespace shapes {

// Letters a to z and digits, of ASCII alone.
bool IsUpper(char c);
bool IsLower(char c);
bool IsDigit(char c);
bool HasDigit(std::string_view text);

// The two pieces that meet at the break: of "object-ori-" / "ented-style", "ori" and "ented".
// A typesetter breaks a compound inside any of its parts; the hyphens the halves already hold
// stay whatever is decided here.
std::string_view LeftPiece(const HyphenSite& site);
std::string_view RightPiece(const HyphenSite& site);

// A word such as "32-" or "POSIX.2-": its hyphen right after a digit.
bool AfterDigit(std::string_view word);

// Whether the stem of a line-end word follows a slash or a dot in it: "ftp.isi.edu/in-".
bool InPath(const LineEndHyphen& end);

// Whether the line-end word or the word after it holds a mark of an address or of code, where
// words of capitals run together: "<http://www.example.com/Linux-", "Term::ANSI-".
bool InCode(const HyphenSite& site);

// "https://source-" / "ware.org/", "drh@cs.prince-" / "ton.edu": a break in the name of a
// host, after "://" or "@" and before a dot of the name.
bool InHostName(const HyphenSite& site);

// "Linux-" / "Mag/col75.html", "Term::ANSI-" / "Color", "${^PRE-" / "MATCH}": in an address
// or in code, a capital after a word that starts with one starts the next word of one
// identifier, whose parts run together.
bool RunsTogether(const HyphenSite& site);

// "CLOCK_REAL-" / "TIME", "IN-" / "ADDR_ANY": a name of capitals joined by underscores, as C
// and the shell write their constants, which hold no hyphen; so the macros named by a word
// before them, "is-" / "DIGIT_A". Neither "non-" / "SOCK_STREAM" nor the range of a pattern,
// "[A-" / "Z_]", is one.
bool SplitsConstant(const HyphenSite& site);

// "read-" / "link(2)", "mem-" / "set(3))": a system call or a function of C named with its
// section of the manual, 2 or 3, whose names hold no hyphen; those of other sections may
// ("man-pages(7)", "dpkg-deb(1)").
bool SplitsFunctionName(const HyphenSite& site);

// "Hall" of "Hall-" / "well": a capital and then small letters alone.
bool IsCapitalised(std::string_view word);

// "Food-a-" / "holics", "[a-zA-" / "Z]": typesetters leave two letters at least on each side
// of a hyphen they add, so a piece of one letter at the break was written with its hyphen.
bool LeavesOneLetter(const HyphenSite& site);

// "pre-" / "or post-", "sub-" / "and superscripts": the first of a pair of halves that share
// the word after the second, which the dictionary knows no more than "preor" or "subs".
bool StartsPair(const HyphenSite& site);

// A split word keeps its letter case across the split; "NUL-terminated", "non-English",
// "stream-LF" and "ECN-Capable" change it at the hyphen. Not so a split identifier of
// capitalised parts ("lowerCamel-" / "Case") or a surname of Mc ("Mc-" / "Graw").
bool ChangesCase(const HyphenSite& site);

}  // namespace shapes
