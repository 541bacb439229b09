#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>

#include "platform/TextFile.h"

class FollowingInputs;
class WordCounts;

// The lines of the files after the one being converted, as one stream, for a word split at its
// end. Pages without text (no line, or blank lines only) are passed over; a page that opens
// with blank lines gives one blank line, its first byte alone, which closes the word as a blank
// line does within a file. A page that cannot be opened or read ends the stream.
class PageChain {
public:
    using WordsOf = std::function<const WordCounts&(const std::string& hostPath)>;

    // Without `wordsOf`, the reads come with no words.
    explicit PageChain(FollowingInputs& following, WordsOf wordsOf = {});
    PageChain(const PageChain&) = delete;
    PageChain& operator=(const PageChain&) = delete;

    // The next read into `buffer` (LineFilter::kBufferSize bytes), NUL-terminated, as
    // TextReader::ReadLine gives it; its size, 0 at the end of the stream. `words` are the
    // words of its page.
    std::size_t Next(char* buffer, const WordCounts*& words);

    // Once a read was given: the pages passed over before the page of the first one, and that
    // page's state when it was read.
    std::size_t PassedOver() const { return passedOver_; }
    const struct stat& FirstPage() const { return firstPage_; }
    // The page of the last read given (0: the file after the one converted) and its state.
    std::size_t Page() const { return nextPage_ - 1; }
    const struct stat& PageInfo() const { return page_.Info(); }
    // Whether the stream ended at a page that could not be read (that page is Page()).
    bool ReadFailed() const { return readFailed_; }

private:
    // Opens the following pages until one with text, and gives its first read.
    std::size_t OpenPageWithText(char* buffer);
    // A read of the open page; 0 at its end or on a read error.
    std::size_t ReadPage(char* buffer);

    FollowingInputs& following_;
    const WordsOf wordsOf_;
    std::size_t nextPage_ = 0;
    TextReader page_;
    const WordCounts* words_ = nullptr;
    std::size_t passedOver_ = 0;
    struct stat firstPage_ {};
    bool gave_ = false;
    bool ended_ = false;
    bool readFailed_ = false;
};
