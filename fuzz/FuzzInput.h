#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Takes the fuzzer's bytes from the front: small numbers and short texts for the parameters,
// the rest as file content. Past the end every number is 0 and every text empty.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data_(reinterpret_cast<const char*>(data)), size_(size) {}

    std::uint8_t Byte() { return size_ > 0 ? static_cast<std::uint8_t>(Take(1)[0]) : 0; }

    // A text of at most `longest` bytes, its length given by the byte before it.
    std::string Text(std::size_t longest) {
        const std::size_t length = Byte() % (longest + 1);
        return Take(length);
    }

    std::string Rest() { return Take(size_); }

private:
    std::string Take(std::size_t count) {
        count = count < size_ ? count : size_;
        std::string taken(data_, count);
        data_ += count;
        size_ -= count;
        return taken;
    }

    const char* data_;
    std::size_t size_;
};
