#include "platform/TextFile.h"

#include "platform/FileSystem.h"
#include "platform/IoError.h"
#include "platform/Translation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace {

using translation::Mark;

constexpr char kCtrlZ = 0x1A;

std::atomic<std::uint64_t>& BytesRead() {
    static std::atomic<std::uint64_t> bytes = 0;
    return bytes;
}

// errno values, as the calls here have them.
[[noreturn]] void ThrowIoError(int error, const char* operation, const std::string& path) {
    ::ThrowIoError(std::error_code(error, std::generic_category()), operation, path);
}

// What an open may find at the path besides a regular file.
enum class Accept { RegularFiles, FilesAndDevices };

bool Acceptable(const struct stat& info, Accept accept) {
    if (S_ISREG(info.st_mode))
        return true;
    return accept == Accept::FilesAndDevices && (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode));
}

// Opens without blocking: a pipe named like a text file would otherwise wait for a peer forever.
// What is not acceptable is refused (a folder with EISDIR, anything else with EINVAL); blocking
// I/O is restored on what is kept.
int OpenFile(const std::string& path, int flags, mode_t mode, struct stat& info, Accept accept) {
    FileSystem& fs = FileSystem::Current();
    const int fd = fs.Open(path, flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0)
        return -1;
    if (fs.Fstat(fd, info) != 0 || !Acceptable(info, accept)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        fs.Close(fd);
        errno = error;
        return -1;
    }
    // The status flags are those of the open, so they need not be asked for.
    ::fcntl(fd, F_SETFL, flags);
    return fd;
}

}  // namespace

TextReader::~TextReader() {
    Close();
}

bool TextReader::Open(const std::string& hostPath) {
    Close();
    const int fd = OpenFile(hostPath, O_RDONLY, 0, info_, Accept::RegularFiles);
    if (fd < 0)
        return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    Attach(fd, hostPath);
    adopted_ = false;
    return true;
}

void TextReader::Adopt(int fd, std::string name) {
    Close();
    if (FileSystem::Current().Fstat(fd, info_) != 0)
        info_ = {};
    Attach(fd, std::move(name));
    adopted_ = true;
}

std::size_t TextReader::ReadAt(std::uint64_t offset, char* buffer, std::size_t n) const {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = FileSystem::Current().Pread(fd_, buffer + done, n - done,
                                                        static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowIoError(errno, Mark("reading %1"), path_);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void TextReader::Attach(int fd, std::string name) {
    if (!data_)
        data_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    fd_ = fd;
    path_ = std::move(name);
    pos_ = len_ = 0;
    sawCtrlZ_ = ended_ = false;
}

void TextReader::Close() {
    if (fd_ >= 0)
        FileSystem::Current().Close(fd_);
    fd_ = -1;
    pos_ = len_ = 0;
    ended_ = true;
}

bool TextReader::Fill() {
    pos_ = len_ = 0;
    len_ = ReadRaw(data_.get(), kBufferSize);
    return len_ > 0;
}

std::size_t TextReader::ReadRaw(char* buffer, std::size_t n) {
    if (fd_ < 0 || sawCtrlZ_ || ended_) {
        ended_ = true;
        return 0;
    }
    ssize_t got;
    do {
        got = FileSystem::Current().Read(fd_, buffer, n);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        ThrowIoError(errno, Mark("reading %1"), path_);
    std::size_t size = static_cast<std::size_t>(got);
    BytesRead().fetch_add(size, std::memory_order_relaxed);
    if (const void* z = std::memchr(buffer, kCtrlZ, size)) {
        size = static_cast<std::size_t>(static_cast<const char*>(z) - buffer);
        sawCtrlZ_ = true;
    }
    if (size == 0)
        ended_ = true;
    return size;
}

std::size_t TextReader::ReadBlock(char* buffer, std::size_t n) {
    if (n == 0)
        return 0;
    if (pos_ < len_) {
        const std::size_t k = std::min(n, len_ - pos_);
        std::memcpy(buffer, data_.get() + pos_, k);
        pos_ += k;
        return k;
    }
    return ReadRaw(buffer, n);
}

const char* TextReader::ReadEnd(const char* bytes, const char* end, std::size_t n) {
    if (n == 0)
        return bytes;
    const std::size_t left = static_cast<std::size_t>(end - bytes);
    const std::size_t take = std::min(left, n - 1);
    if (const void* lf = std::memchr(bytes, '\n', take))
        return static_cast<const char*>(lf) + 1;
    // The CR of a CR LF as the last byte a read can take takes the LF with it.
    if (take > 0 && bytes[take - 1] == '\r' && take < left && bytes[take] == '\n')
        return bytes + take + 1;
    return bytes + take;
}

std::size_t TextReader::SplitRead(const char*& bytes, const char* end, char* buffer,
                                  std::size_t n) {
    if (n == 0)
        return 0;
    const std::size_t left = static_cast<std::size_t>(end - bytes);
    const std::size_t take = std::min(left, n - 1);
    std::size_t out = take;
    std::size_t used = take;
    if (const void* lf = std::memchr(bytes, '\n', take)) {
        out = used = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
        if (out >= 2 && bytes[out - 2] == '\r')
            --out;
    } else if (take > 0 && bytes[take - 1] == '\r' && take < left && bytes[take] == '\n') {
        // The CR of a CR LF as the last byte a read can take: it stands for the line end.
        ++used;
    }
    std::memcpy(buffer, bytes, out);
    if (used > out)
        buffer[out - 1] = '\n';  // a CR LF, taken as one LF
    buffer[out] = '\0';
    bytes += used;
    return out;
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
    struct stat info {};
    return Attach(
        OpenFile(hostPath, O_WRONLY | O_CREAT | O_TRUNC, 0666, info, Accept::FilesAndDevices),
        hostPath);
}

bool TextWriter::OpenNew(const std::string& hostPath, mode_t mode, const std::string& shownPath) {
    CloseWithoutReport();
    struct stat info {};
    return Attach(OpenFile(hostPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode, info,
                           Accept::RegularFiles),
                  shownPath);
}

bool TextWriter::Attach(int fd, const std::string& shownPath) {
    if (fd < 0)
        return false;
    if (!data_)
        data_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    fd_ = fd;
    path_ = shownPath;
    len_ = 0;
    return true;
}

void TextWriter::Adopt(int fd, std::string name) {
    CloseWithoutReport();
    Attach(fd, name);
}

void TextWriter::Write(const char* bytes, std::size_t size) {
    if (fd_ < 0)
        ThrowIoError(EBADF, Mark("writing %1"), path_);
    // In pieces that fit the buffer even when every byte is an LF.
    while (size > 0) {
        if (kBufferSize - len_ < 2)
            Flush();
        const std::size_t piece = std::min(size, (kBufferSize - len_) / 2);
        len_ += ToDiskLineEnds(bytes, piece, data_.get() + len_);
        bytes += piece;
        size -= piece;
    }
}

void TextWriter::WriteRaw(const char* bytes, std::size_t size) {
    if (fd_ < 0)
        ThrowIoError(EBADF, Mark("writing %1"), path_);
    if (size < kBufferSize - len_) {
        Append(bytes, size);
        return;
    }
    // Too big for the buffer: what it holds goes first, then these bytes straight from the
    // caller's memory.
    Flush();
    WriteAll(bytes, size);
}

std::size_t TextWriter::ToDiskLineEnds(const char* bytes, std::size_t size, char* out) {
    const char* const end = bytes + size;
    char* dst = out;
    while (bytes < end) {
        const char* lf = static_cast<const char*>(std::memchr(bytes, '\n', end - bytes));
        if (lf == nullptr) {
            std::memcpy(dst, bytes, static_cast<std::size_t>(end - bytes));
            dst += end - bytes;
            break;
        }
        const std::size_t run = static_cast<std::size_t>(lf - bytes);
        std::memcpy(dst, bytes, run);
        dst[run] = '\r';
        dst[run + 1] = '\n';
        dst += run + 2;
        bytes = lf + 1;
    }
    return static_cast<std::size_t>(dst - out);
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
    const std::size_t size = std::exchange(len_, 0);
    // What could not be written is dropped (len_ is already 0), so that a later flush does not
    // retry it.
    WriteAll(data_.get(), size);
}

void TextWriter::WriteAll(const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = FileSystem::Current().Write(fd_, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            ThrowIoError(put < 0 ? errno : ENOSPC, Mark("writing %1"), path_);
        done += static_cast<std::size_t>(put);
    }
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
    if (FileSystem::Current().Close(fd) != 0 && errno != EINTR)
        ThrowIoError(errno, Mark("closing %1"), path_);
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
        FileSystem::Current().Close(fd_);
    fd_ = -1;
    len_ = 0;
}

std::uint64_t TextReader::BytesReadByAll() {
    return BytesRead().load(std::memory_order_relaxed);
}
