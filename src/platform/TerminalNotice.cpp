/*
 * Writes straight to the descriptor and gives up silently on an error.
 */
#include "platform/TerminalNotice.h"

#include <unistd.h>

#include <cerrno>

void TellTerminal(std::string_view line) {
    if (::isatty(STDERR_FILENO) == 0)
        return;
    while (!line.empty()) {
        const ssize_t put = ::write(STDERR_FILENO, line.data(), line.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        // A write may take only part; the rest goes next round.
        line.remove_prefix(static_cast<std::size_t>(put));
    }
}
