// Writes an OCR-like text file of at least the given size, with CR LF line ends.
//   make_ocr_text BYTES PATH

#include <cstdio>
#include <cstdlib>
#include <string>

#include "OcrTextGenerator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_ocr_text BYTES PATH\n");
        return 2;
    }
    const unsigned long long size = std::strtoull(argv[1], nullptr, 10);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    // One generator serves all chunks, so a word split at the end of one chunk continues in the
    // next.
    OcrTextGenerator text;
    std::string chunk;
    unsigned long long written = 0;
    while (written < size) {
        chunk.clear();
        while (chunk.size() < (1u << 20)) {
            text.AppendLine(chunk);
            chunk += "\r\n";
        }
        // Cuts the last chunk so that the file holds exactly `size` bytes, even if that ends it
        // mid-line. For 1,500,000 the first chunk, just over 1 MiB, goes out whole and the second
        // only in part.
        const std::size_t take = size - written < chunk.size() ? size - written : chunk.size();
        if (std::fwrite(chunk.data(), 1, take, out) != take) {
            std::perror(argv[2]);
            return 1;
        }
        written += take;
    }
    // Buffered bytes may reach the disk only here, so a full disk can first show as a failed
    // close.
    if (std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
