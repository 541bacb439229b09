#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace {

constexpr char kCtrlZ = 0x1A;

[[noreturn]] void ThrowIoError(int error, const char* operation, const std::string& path) {
    throw std::system_error(error, std::generic_category(), std::string(operation) + " " + path);
}

// Opens without blocking: a pipe named like a text file would otherwise wait for a peer forever.
// Pipes, sockets and folders are refused; files and devices are kept, with blocking I/O restored.
int OpenFile(const std::string& path, int flags, mode_t mode = 0) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) ||
        S_ISDIR(info.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

TextReader::~TextReader() {
    Close();
}

bool TextReader::Open(const std::string& hostPath) {
    Close();
    const int fd = OpenFile(hostPath, O_RDONLY);
    if (fd < 0)
        return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    if (!data_)
        data_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    fd_ = fd;
    path_ = hostPath;
    pos_ = len_ = 0;
    sawCtrlZ_ = ended_ = false;
    return true;
}

void TextReader::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    pos_ = len_ = 0;
    ended_ = true;
}

bool TextReader::Fill() {
    pos_ = len_ = 0;
    if (fd_ < 0 || sawCtrlZ_ || ended_) {
        ended_ = true;
        return false;
    }
    ssize_t got;
    do {
        got = ::read(fd_, data_.get(), kBufferSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        ThrowIoError(errno, "reading", path_);
    len_ = static_cast<std::size_t>(got);
    if (const void* z = std::memchr(data_.get(), kCtrlZ, len_)) {
        len_ = static_cast<std::size_t>(static_cast<const char*>(z) - data_.get());
        sawCtrlZ_ = true;
    }
    if (len_ == 0)
        ended_ = true;
    return len_ > 0;
}

std::size_t TextReader::ReadLine(char* buffer, std::size_t n) {
    if (n == 0)
        return 0;
    const std::size_t room = n - 1;
    std::size_t out = 0;
    while (out < room) {
        if (pos_ == len_ && !Fill())
            break;
        const char* src = data_.get() + pos_;
        const std::size_t take = std::min(len_ - pos_, room - out);
        if (const void* lf = std::memchr(src, '\n', take)) {
            const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(lf) - src) + 1;
            std::memcpy(buffer + out, src, k);
            pos_ += k;
            out += k;
            if (k >= 2 && src[k - 2] == '\r') {
                buffer[out - 2] = '\n';
                --out;
            }
            break;
        }
        std::memcpy(buffer + out, src, take);
        pos_ += take;
        out += take;
        // A CR that ends what was taken may be the first half of a CR LF, even when the LF
        // lies beyond the buffer or beyond the caller's limit: it then stands for the line end.
        if (buffer[out - 1] == '\r' && (pos_ < len_ || Fill()) && data_[pos_] == '\n') {
            buffer[out - 1] = '\n';
            ++pos_;
            break;
        }
    }
    buffer[out] = '\0';
    return out;
}

TextWriter::~TextWriter() {
    CloseWithoutReport();
}

bool TextWriter::Open(const std::string& hostPath) {
    CloseWithoutReport();
    const int fd = OpenFile(hostPath, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        return false;
    if (!data_)
        data_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    fd_ = fd;
    path_ = hostPath;
    len_ = 0;
    return true;
}

void TextWriter::Write(const char* bytes, std::size_t size) {
    if (fd_ < 0)
        ThrowIoError(EBADF, "writing", path_);
    const char* const end = bytes + size;
    while (bytes < end) {
        const char* lf = static_cast<const char*>(std::memchr(bytes, '\n', end - bytes));
        if (lf == nullptr) {
            Append(bytes, static_cast<std::size_t>(end - bytes));
            break;
        }
        const std::size_t run = static_cast<std::size_t>(lf - bytes);
        if (run + 2 <= kBufferSize - len_) {
            // The usual case, a line that fits: one copy and the two line-end bytes.
            char* dst = data_.get() + len_;
            std::memcpy(dst, bytes, run);
            dst[run] = '\r';
            dst[run + 1] = '\n';
            len_ += run + 2;
        } else {
            Append(bytes, run);
            Append("\r\n", 2);
        }
        bytes = lf + 1;
    }
}

void TextWriter::Append(const char* bytes, std::size_t size) {
    while (size > 0) {
        if (len_ == kBufferSize)
            Flush();
        const std::size_t k = std::min(size, kBufferSize - len_);
        std::memcpy(data_.get() + len_, bytes, k);
        len_ += k;
        bytes += k;
        size -= k;
    }
}

void TextWriter::Flush() {
    std::size_t done = 0;
    while (done < len_) {
        const ssize_t put = ::write(fd_, data_.get() + done, len_ - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : ENOSPC;
            // What could not be written is dropped, so that a later flush does not retry it.
            len_ = 0;
            ThrowIoError(error, "writing", path_);
        }
        done += static_cast<std::size_t>(put);
    }
    len_ = 0;
}

void TextWriter::Close() {
    if (fd_ < 0)
        return;
    try {
        Flush();
    } catch (const std::system_error&) {
        Discard();
        throw;
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR)
        ThrowIoError(errno, "closing", path_);
}

void TextWriter::CloseWithoutReport() noexcept {
    if (fd_ < 0)
        return;
    try {
        Flush();
    } catch (const std::system_error&) {
        // Reported only by Close(); here the bytes are simply lost.
    }
    Discard();
}

void TextWriter::Discard() noexcept {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    len_ = 0;
}
