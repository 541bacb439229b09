/*
 * Strings the reads of the following files together. Next reads on in the open page and, at its
 * end, has OpenPageWithText look for another. Once ended_ is set, no further page is opened.
 */
#include "pipeline/PageChain.h"

#include <system_error>

#include "conversion/LineFilter.h"
#include "conversion/LineWords.h"
#include "pipeline/FollowingInputs.h"

namespace {

bool IsBlankLine(const char* line) {
    for (; *line != '\0'; ++line) {
        if (!LineWords::IsBlank(*line))
            return false;
    }
    return true;
}

}  // namespace

PageChain::PageChain(FollowingInputs& following, WordsOf wordsOf)
    : following_(following), wordsOf_(std::move(wordsOf)) {}

std::size_t PageChain::Next(char* buffer, const WordCounts*& words) {
    std::size_t size = 0;
    if (!ended_ && page_.IsOpen())
        size = ReadPage(buffer);
    // A page's end leaves ended_ false and leads on to the next page; a read error sets it, so the
    // stream stops here.
    if (!ended_ && size == 0)
        size = OpenPageWithText(buffer);
    if (size == 0) {
        ended_ = true;
        buffer[0] = '\0';
        return 0;
    }
    gave_ = true;
    words = words_;
    return size;
}

std::size_t PageChain::OpenPageWithText(char* buffer) {
    for (;;) {
        page_.Close();
        const std::string hostPath = following_.HostPath(nextPage_);
        // The number advances even when opening fails, so Page() then names the page that was
        // tried.
        if (!following_.Open(nextPage_++, page_))
            return 0;
        words_ = wordsOf_ ? &wordsOf_(hostPath) : nullptr;
        // Overwritten for each page until a read is given, so it ends up describing the page that
        // gave the first one.
        if (!gave_)
            firstPage_ = page_.Info();
        std::size_t blankLines = 0;
        char firstBlank = '\0';
        for (std::size_t size; (size = ReadPage(buffer)) != 0;) {
            if (!IsBlankLine(buffer)) {
                if (blankLines == 0)
                    return size;
                // The blank lines close the word; what follows them is the page's own.
                ended_ = true;
                // For a page "\n\nword\n" the result is "\n" with size 1; the read holding "word"
                // is overwritten and the stream ends.
                buffer[0] = firstBlank;
                buffer[1] = '\0';
                return 1;
            }
            if (blankLines++ == 0)
                firstBlank = buffer[0];
        }
        // ReadPage gives 0 for an error as well as for the page's end; only ended_ tells them
        // apart.
        if (ended_)
            return 0;  // a read error
        if (!gave_)
            ++passedOver_;
    }
}

std::size_t PageChain::ReadPage(char* buffer) {
    try {
        const std::size_t size = page_.ReadLine(buffer, LineFilter::kReadSize);
        if (size == 0)
            page_.Close();
        return size;
    } catch (const std::system_error&) {
        // The page's own conversion meets the error again and tells of it.
        page_.Close();
        ended_ = true;
        readFailed_ = true;
        return 0;
    }
}
