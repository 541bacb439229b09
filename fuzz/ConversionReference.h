#pragma once

#include <string>
#include <vector>

#include "conversion/ConversionOptions.h"

// The text-mode reading and the line filter written out plainly, on whole strings, from their
// rules and independently of the fast code: the oracle for the conversion fuzz target.
namespace reference {

// The reads of a text-mode file with reads of at most readSize - 1 bytes: the content before
// the first Ctrl-Z, every CR LF taken as LF, cut after each LF and every readSize - 1 bytes.
std::vector<std::string> Reads(const std::string& fileBytes, std::size_t readSize);

// Each LF written as CR LF.
std::string TextModeBytes(const std::string& text);

class Filter {
public:
    Filter(const ConversionOptions& options, std::vector<std::string> words)
        : options_(options), words_(std::move(words)) {}

    void StartFile() { joinPending_ = false; }
    std::string FilterLine(const std::string& read);

private:
    ConversionOptions options_;
    std::vector<std::string> words_;
    bool joinPending_ = false;
};

}  // namespace reference
