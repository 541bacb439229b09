#pragma once

#include <array>
#include <streambuf>

// A stream buffer that writes to a descriptor and keeps the system's reason for the first
// write that failed, which errno would have lost by the time the stream's failure is noticed.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first failed write; 0 while none has failed.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    int error_ = 0;
    std::array<char, 64 * 1024> data_;
};
