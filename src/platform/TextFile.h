#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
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

    // Opens a host path for reading; false (with errno set) when it cannot be opened. Only a
    // regular file opens: a folder gives EISDIR, a pipe, device or socket EINVAL.
    bool Open(const std::string& hostPath);
    // Takes over a descriptor that is already open for reading (standard input, a pipe):
    // Close closes it. `name` stands for the path in error messages.
    void Adopt(int fd, std::string name);
    bool IsOpen() const { return fd_ >= 0; }
    // The open file's status, as it was at opening.
    const struct stat& Info() const { return info_; }

    // Reads one line into `buffer`, asking for at most `n` bytes: takes bytes until it has
    // taken a line end (kept) or n - 1 bytes, whichever comes first, and NUL-terminates.
    // Returns the number of bytes taken; 0 means nothing was left and reading is over.
    // A NUL byte inside the line is taken like any other (the count includes it).
    std::size_t ReadLine(char* buffer, std::size_t n);

    // Reads up to `n` raw bytes as they are on disk (no line-end translation), stopping short
    // at a Ctrl-Z. Returns the number of bytes read; 0 means the end. Mixes with ReadLine.
    std::size_t ReadBlock(char* buffer, std::size_t n);

    // The reads ReadLine would give, taken from raw bytes in memory. `bytes` must begin where
    // a read begins and `end` lie where one ends: after an LF, at the end of the text, or
    // after a read of n - 1 bytes that no LF follows. Copies the next read into `buffer`
    // (room for n bytes) as ReadLine does, moves `bytes` past its raw bytes and returns its
    // length; 0 when `bytes` has reached `end`.
    static std::size_t SplitRead(const char*& bytes, const char* end, char* buffer, std::size_t n);
    // Where the raw bytes of the read that SplitRead would take from `bytes` end, without
    // taking it.
    static const char* ReadEnd(const char* bytes, const char* end, std::size_t n);

    // Whether ReadAt can read the file: one opened by Open, not a descriptor taken over.
    bool CanReadAt() const { return fd_ >= 0 && !adopted_; }
    // Reads up to `n` raw bytes at `offset` from the file's start, whatever has been read
    // before, as they are on disk: a Ctrl-Z does not stop it. Fewer only at the file's end.
    // Threads may read at once. Throws std::system_error naming the file on a read error.
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t n) const;

    // Whether the end (of the bytes, or a Ctrl-Z) has been reached.
    bool AtEnd() const { return ended_; }

    void Close();

    // The bytes that every reader of the process has read so far, on any thread: what a
    // progress line counts.
    static std::uint64_t BytesReadByAll();

private:
    // Refills the empty buffer; false at the end. A Ctrl-Z cuts the buffer short and stops
    // all further reads, so nothing after it is ever read.
    bool Fill();
    // Starts reading an open descriptor from its beginning.
    void Attach(int fd, std::string name);
    // One read() of the file into `buffer`, cut short at a Ctrl-Z.
    std::size_t ReadRaw(char* buffer, std::size_t n);

    int fd_ = -1;
    std::string path_;
    struct stat info_ {};
    std::unique_ptr<char[]> data_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool sawCtrlZ_ = false;
    bool ended_ = false;
    bool adopted_ = false;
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
    // A device (such as /dev/full) is written to; a pipe, a socket or a folder is refused.
    // A file still open is first closed as the destructor closes it.
    bool Open(const std::string& hostPath);
    // Creates a new file, never one that exists and never through a link at the name, with the
    // permission bits `mode` (less the umask). Errors name `shownPath`.
    bool OpenNew(const std::string& hostPath, mode_t mode, const std::string& shownPath);
    // Takes over a descriptor that is already open for writing (standard output, a pipe), as
    // TextReader::Adopt does.
    void Adopt(int fd, std::string name);
    bool IsOpen() const { return fd_ >= 0; }

    // Writes bytes, each LF as CR LF. Throws std::system_error on a write error.
    void Write(const char* bytes, std::size_t size);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    // Writes bytes as they are, for text already translated by ToDiskLineEnds.
    void WriteRaw(const char* bytes, std::size_t size);

    // Copies `size` bytes to `out`, each LF as CR LF; `out` needs room for 2 * size bytes.
    // Returns the number of bytes put there.
    static std::size_t ToDiskLineEnds(const char* bytes, std::size_t size, char* out);

    // Flushes and closes; throws std::system_error if the data could not be written. The file
    // is closed either way.
    void Close();
    // Closes, dropping what is still buffered: for a file that is about to be removed.
    void Abandon() noexcept { Discard(); }

private:
    bool Attach(int fd, const std::string& shownPath);
    void Append(const char* bytes, std::size_t size);
    void Flush();
    // Writes all of [bytes, bytes + size) to the file, or throws.
    void WriteAll(const char* bytes, std::size_t size);
    // Flushes and closes, ignoring errors (destructor, reopening).
    void CloseWithoutReport() noexcept;
    // Closes, dropping what is still buffered.
    void Discard() noexcept;

    int fd_ = -1;
    std::string path_;
    std::unique_ptr<char[]> data_;
    std::size_t len_ = 0;
};
