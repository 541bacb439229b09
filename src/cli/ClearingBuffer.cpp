/*
 * Passes bytes and flushes straight to the target buffer, each call holding the lock from
 * Cleared() until it returns, so the progress line stays away throughout.
 */
#include "cli/ClearingBuffer.h"

#include "cli/ProgressLine.h"

ClearingBuffer::int_type ClearingBuffer::overflow(int_type c) {
    // An eof argument carries no byte, so success is reported without touching line or target.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const auto lock = line_.Cleared();
    return target_.sputc(traits_type::to_char_type(c));
}

std::streamsize ClearingBuffer::xsputn(const char* bytes, std::streamsize n) {
    const auto lock = line_.Cleared();
    return target_.sputn(bytes, n);
}

int ClearingBuffer::sync() {
    const auto lock = line_.Cleared();
    return target_.pubsync();
}
