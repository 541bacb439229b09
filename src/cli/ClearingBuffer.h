#pragma once

#include <streambuf>

class ProgressLine;

// A stream buffer that writes through to another once the progress line is out of the way,
// and keeps it away while it writes. It holds nothing itself.
class ClearingBuffer final : public std::streambuf {
public:
    ClearingBuffer(std::streambuf& target, ProgressLine& line) : target_(target), line_(line) {}
    std::streambuf& Target() const { return target_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize n) override;
    int sync() override;

private:
    std::streambuf& target_;
    ProgressLine& line_;
};
