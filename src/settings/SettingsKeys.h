#pragma once

#include <cstdint>

// Every section, key and default of the settings file. The file matches section and key names
// ignoring case, so two spellings of one name address the same entry.
namespace keys {

struct Number {
    const char* section;
    const char* key;
    std::int16_t fallback;
};

struct Text {
    const char* section;
    const char* key;
    const char* fallback;
};

inline constexpr const char* kDefault = "Default";
inline constexpr const char* kNaming = "Filename";
// The existing-output question reads the naming section under this spelling; it is the same
// section as kNaming.
inline constexpr const char* kNamingAsQuestionReadsIt = "FileName";
inline constexpr const char* kRegist = "Regist";
inline constexpr const char* kSettings = "Settings";
// File1 to File4, most recent first.
inline constexpr const char* kRecentFiles = "Recent File List";
inline constexpr const char* kRecentFileKeyPrefix = "File";
// One key per drive letter, each naming a host folder: D=/media/usb.
inline constexpr const char* kDrives = "Drives";
// The opt-in ways of deciding line-end hyphens; without this section a run is the filter alone.
inline constexpr const char* kDecide = "Decide";

// The clean-up switches of a run: only 1 turns DelAll and DelColumn on, anything but 0 DelSpac3.
inline constexpr Number kDelAll{kDefault, "DelAll", 0};
inline constexpr Number kDelColumn{kDefault, "DelColumn", 0};
inline constexpr Number kDelSpac3{kDefault, "DelSpac3", 0};
inline constexpr Number kColumn{kDefault, "Column", 4};
// The options dialog shows and stores the column as the text typed.
inline constexpr Text kColumnText{kDefault, "Column", "4"};

// The default extension falls back to ".TXT" when output names are built but to ".txt" in both
// dialogs, on purpose: until the options dialog is confirmed, outputs end in ".TXT" although the
// dialogs show ".txt".
inline constexpr Text kOutputExtension{kDefault, "Ext", ".TXT"};
inline constexpr Text kShownExtension{kDefault, "Ext", ".txt"};
// Output folder with its final backslash; empty: beside the input.
inline constexpr Text kOutDir{kRegist, "OutDir", ""};

// NamingMode: 0 numbers a taken name, 1 asks, 2 overwrites; other values act as 0.
inline constexpr Number kNamingMode{kNaming, "Mode", 0};
inline constexpr Number kNamingModeAsQuestionReadsIt{kNamingAsQuestionReadsIt, "Mode", 0};

// Read at start-up and written back at exit when not 0; nothing else uses it.
inline constexpr Number kPreviewPages{kSettings, "PreviewPages", 0};

// How Start decides each line-end hyphen: kDecideByVocabulary (any letter case), else the rule.
inline constexpr Text kDecideMode{kDecide, "Mode", ""};
inline constexpr const char* kDecideByVocabulary = "vocabulary";
inline constexpr const char* kDecideByRule = "rule";
// A hunspell dictionary name, a .dic path, or "none"; empty: en_US,en_GB, those installed.
inline constexpr Text kDecideDictionary{kDecide, "Dictionary", ""};
// Host path of the decision report; empty: none.
inline constexpr Text kDecideReport{kDecide, "Report", ""};
// Host path of a counts file (morvane --count-words) whose words the vocabulary mode weighs
// after the folder's own; empty: none.
inline constexpr Text kDecideVocabulary{kDecide, "Vocabulary", ""};
// The forms that end a line as a hyphen, as a list: ascii,soft,not; empty: ascii.
inline constexpr Text kDecideHyphens{kDecide, "Hyphens", ""};
// Only 1 joins a hyphen at a file's end with the next file.
inline constexpr Number kDecideAcrossFiles{kDecide, "AcrossFiles", 0};

}  // namespace keys
