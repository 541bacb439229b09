/*
 * Checks that text sent through a std::ostream reaches its file descriptor on flush, and that a
 * failed write fails the stream and keeps its error code.
 */
#include "cli/DescriptorBuffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace {

TEST(DescriptorBuffer, WritesEverythingWhenFlushed) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    {
        DescriptorBuffer buffer(ends[1]);
        std::ostream out(&buffer);
        out << "line\n";
        out.flush();
        char bytes[16] = {};
        ASSERT_EQ(::read(ends[0], bytes, sizeof bytes), 5) << "flush wrote nothing";
        EXPECT_EQ(std::string(bytes, 5), "line\n");
        EXPECT_TRUE(out);
        EXPECT_EQ(buffer.Error(), 0);
    }
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(DescriptorBuffer, KeepsTheReasonOfTheFirstFailedWrite) {
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    // Far more than the buffer holds, so writing starts without a flush.
    out << std::string(100'000, 'x');
    EXPECT_FALSE(out) << "a write past the buffer failed in silence";
    // Clearing errno proves that Error() returns a stored code.
    errno = 0;
    EXPECT_EQ(buffer.Error(), ENOSPC);
    ::close(fd);
}

}  // namespace
