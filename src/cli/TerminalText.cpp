/*
 * Makes a host path printable on a terminal by splitting it at slashes and escaping control bytes
 * and backslashes in each component. Other bytes pass through unchanged.
 */
#include "cli/TerminalText.h"

#include <cstdio>

#include "platform/AnsiText.h"
#include "platform/IoError.h"

namespace {

void AppendHex(std::string& text, unsigned char byte) {
    char hex[5];
    // Four characters and the terminating null fill the buffer: byte 0x1B becomes \x1B.
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    text += hex;
}

void AppendComponent(std::string& text, std::string_view name) {
    // Judged per component, so one path may mix UTF-8 and Shift-JIS names.
    const bool shiftJis = !IsUtf8(name);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // The pair is copied whole because a trail byte can be 0x5C, which would otherwise be
        // doubled as a backslash. A lead byte at the very end falls through to the tests below.
        if (shiftJis && IsShiftJisLead(byte) && i + 1 < name.size()) {
            text += name.substr(i, 2);
            ++i;
        } else if (!shiftJis && byte == 0xC2 && i + 1 < name.size() &&
                   static_cast<unsigned char>(name[i + 1]) < 0xA0) {
            // U+0080 to U+009F, the controls some terminals obey as escape sequences.
            AppendHex(text, byte);
            // Consumes the second byte too: C2 85 becomes \xC2\x85.
            AppendHex(text, static_cast<unsigned char>(name[++i]));
        } else if (byte == '\t') {
            text += "\\t";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (byte == '\r') {
            text += "\\r";
        } else if (byte == '\\') {
            text += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHex(text, byte);
        } else {
            text += name[i];
        }
    }
}

}  // namespace

std::string TerminalText(std::string_view hostPath) {
    std::string text;
    text.reserve(hostPath.size());
    for (;;) {
        const std::size_t slash = hostPath.find('/');
        AppendComponent(text, hostPath.substr(0, slash));
        if (slash == std::string_view::npos)
            return text;
        text += '/';
        hostPath.remove_prefix(slash + 1);
    }
}

std::string TerminalText(const std::system_error& error) {
    return ErrorText(error, [](const std::string& hostPath) { return TerminalText(hostPath); });
}
