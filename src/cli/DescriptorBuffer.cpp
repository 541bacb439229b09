/*
 * Collects stream output in a fixed array and writes it to the descriptor when the array is full,
 * on a flush and on destruction. After the first failed write, later output is dropped and each
 * drain reports failure.
 */
#include "cli/DescriptorBuffer.h"

#include <unistd.h>

#include <cerrno>

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
    setp(data_.data(), data_.data() + data_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    Drain();
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    // Drain has just emptied the array, so there is room for the character that did not fit.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return Drain() ? 0 : -1;
}

bool DescriptorBuffer::Drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (error_ == 0 && next < end) {
        const ssize_t put = ::write(fd_, next, static_cast<std::size_t>(end - next));
        if (put < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno and would loop for ever, so it is recorded as a full
        // disk.
        if (put <= 0)
            error_ = put < 0 ? errno : ENOSPC;
        else
            next += put;
    }
    // What could not be written is dropped, so that a later flush does not retry it.
    setp(data_.data(), data_.data() + data_.size());
    return error_ == 0;
}
