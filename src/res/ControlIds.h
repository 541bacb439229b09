#pragma once

// The ids of the templates' controls, for the window classes and their tests. Ids repeat across
// templates: each template has its own namespace.
namespace res {

namespace form {
inline constexpr int kFolderEdit = 102;
inline constexpr int kFolderList = 103;
inline constexpr int kDriveList = 104;
inline constexpr int kFileList = 105;
inline constexpr int kStart = 106;
inline constexpr int kFileNameEdit = 107;
inline constexpr int kStatus = 108;
}  // namespace form

namespace options {
inline constexpr int kFindFreeNumber = 111;
inline constexpr int kOverwrite = 112;
inline constexpr int kAsk = 113;
inline constexpr int kExtension = 114;
inline constexpr int kWordList = 117;
inline constexpr int kWord = 118;
inline constexpr int kAdd = 119;
inline constexpr int kDelete = 120;
inline constexpr int kDelAll = 121;
inline constexpr int kColumn = 122;
inline constexpr int kDelColumn = 123;
inline constexpr int kColumnLabel = 124;
inline constexpr int kDelSpac3 = 125;
}  // namespace options

namespace existing_output {
inline constexpr int kFindFree = 111;
inline constexpr int kOverwrite = 112;
inline constexpr int kExtension = 114;
inline constexpr int kPath = 126;
inline constexpr int kChangeExt = 129;
inline constexpr int kDontAsk = 130;
}  // namespace existing_output

namespace decide {
inline constexpr int kRule = 141;
inline constexpr int kVocabulary = 142;
inline constexpr int kDictionary = 143;
inline constexpr int kNoDictionary = 144;
inline constexpr int kReport = 145;
inline constexpr int kDictionaryLabel = 146;
inline constexpr int kDictionaryExample = 147;
}  // namespace decide

namespace decision_report {
inline constexpr int kPath = 151;
inline constexpr int kSummary = 152;
inline constexpr int kTable = 153;
inline constexpr int kConvertAgain = 154;
inline constexpr int kAddWord = 155;
// The chosen row's output with each decision, and the mark of the one it has.
inline constexpr int kJoinMark = 156;
inline constexpr int kJoinOutput = 157;
inline constexpr int kKeepMark = 158;
inline constexpr int kKeepOutput = 159;
inline constexpr int kLeaveMark = 160;
inline constexpr int kLeaveOutput = 161;
}  // namespace decision_report

namespace learned_words {
inline constexpr int kSummary = 171;
inline constexpr int kTable = 172;
}  // namespace learned_words

namespace about {
inline constexpr int kVersion = 132;
}  // namespace about

}  // namespace res
