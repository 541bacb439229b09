#pragma once

// The icon of a message box: the program's own messages have none; the framework's reports
// carry the exclamation mark, and a failed run the stop sign.
enum class MessageIcon { None, Exclamation, Stop };
