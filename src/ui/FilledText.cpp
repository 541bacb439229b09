/*
 * Fills the first %1, then the first %2; a place that the text lacks is passed over.
 */
#include "ui/FilledText.h"

std::string FilledText(std::string text, const std::string& first, const std::string& second) {
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, first);
    if (const std::size_t at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, second);
    return text;
}
