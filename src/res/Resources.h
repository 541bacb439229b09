/*
 * Gives the numbers of the program's dialogs and commands, and the functions that hand out the
 * templates, the menu and the shortcuts as read-only references.
 */
#pragma once

#include "res/Templates.h"

// The program's numbered resources.
namespace res {

inline constexpr int kIdMainResource = 2;  // menu, shortcut table, icon, form template
inline constexpr int kIdAboutBox = 100;
inline constexpr int kIdOptions = 103;
inline constexpr int kIdExistingOutput = 104;
// This is the dialog's own number, stored in its template; the menu item that asks for it carries
// kIdDecideCommand instead.
inline constexpr int kIdDecide = 105;
inline constexpr int kIdDecisionReport = 106;
inline constexpr int kIdLearnedWords = 107;
// Command numbers must differ from the 57600-range ones that MainMenu writes out directly. From
// 32768 up they no longer fit a signed 16-bit integer.
inline constexpr int kIdOptionsCommand = 32768;
inline constexpr int kIdDecideCommand = 32769;
inline constexpr int kIdDecisionReportCommand = 32770;
inline constexpr int kIdLearnedWordsCommand = 32771;
inline constexpr int kIdAppAbout = 57664;

const DialogTemplate& FormTemplate();            // 2
const DialogTemplate& AboutTemplate();           // 100
const DialogTemplate& OptionsTemplate();         // 103
const DialogTemplate& ExistingOutputTemplate();  // 104
const DialogTemplate& DecideTemplate();          // 105
const DialogTemplate& DecisionReportTemplate();  // 106
const DialogTemplate& LearnedWordsTemplate();    // 107

const MenuTemplate& MainMenu();              // 2
const AcceleratorTable& MainAccelerators();  // 2

// Resource path of the program icon (2).
inline constexpr const char* kIconPath = ":/morvane/icon.png";

}  // namespace res
