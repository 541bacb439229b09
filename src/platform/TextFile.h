#pragma once

#include <cstddef>
#include <memory>
#include <string>

// Text-mode files: on disk a line ends in CR LF and a Ctrl-Z byte ends the file; in memory a
// line ends in LF. Both classes buffer, so a line costs no system call. Opening reports failure
// by result (the caller decides whether that is an error); a read or write error on an open
// file throws std::system_error naming the file.

class TextReader {
public:
    // Bytes asked of the file per read.
    static constexpr std::size_t kBufferSize = 64 * 1024;

    TextReader() = default;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;
    ~TextReader();

    // Opens a host path for reading; false (with errno set) when it cannot be opened.
    bool Open(const std::string& hostPath);
    bool IsOpen() const { return fd_ >= 0; }

    // Reads one line into `buffer`, asking for at most `n` bytes: takes bytes until it has
    // taken a line end (kept) or n - 1 bytes, whichever comes first, and NUL-terminates.
    // Returns the number of bytes taken; 0 means nothing was left and reading is over.
    // A NUL byte inside the line is taken like any other (the count includes it).
    std::size_t ReadLine(char* buffer, std::size_t n);

    // Whether the end (of the bytes, or a Ctrl-Z) has been reached.
    bool AtEnd() const { return ended_; }

    void Close();

private:
    // Refills the empty buffer; false at the end. A Ctrl-Z cuts the buffer short and stops
    // all further reads, so nothing after it is ever read.
    bool Fill();

    int fd_ = -1;
    std::string path_;
    std::unique_ptr<char[]> data_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool sawCtrlZ_ = false;
    bool ended_ = false;
};

class TextWriter {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    TextWriter() = default;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    // Closes without reporting: call Close() to learn about a failed final flush.
    ~TextWriter();

    // Opens a host path for writing, creating it or emptying it; false (errno set) on failure.
    // A file still open is first closed as the destructor closes it.
    bool Open(const std::string& hostPath);
    bool IsOpen() const { return fd_ >= 0; }

    // Writes bytes, each LF as CR LF. Throws std::system_error on a write error.
    void Write(const char* bytes, std::size_t size);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }

    // Flushes and closes; throws std::system_error if the data could not be written. The file
    // is closed either way.
    void Close();

private:
    void Append(const char* bytes, std::size_t size);
    void Flush();
    // Flushes and closes, ignoring errors (destructor, reopening).
    void CloseWithoutReport() noexcept;
    // Closes, dropping what is still buffered.
    void Discard() noexcept;

    int fd_ = -1;
    std::string path_;
    std::unique_ptr<char[]> data_;
    std::size_t len_ = 0;
};
