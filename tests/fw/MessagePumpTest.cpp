/*
 * Checks that the message pump limits how often it processes events, however often it is called.
 * The fixture hands it a clock that moves only when a test changes now_, so no test has to sleep.
 */
#include "fw/MessagePump.h"

#include <gtest/gtest.h>

namespace {

using Clock = fw::MessagePump::Clock;

class MessagePumpTest : public testing::Test {
protected:
    Clock::time_point now_{};
    int processed_ = 0;
    // Both callbacks capture this and use now_ and processed_, which are declared first and so are
    // initialised before the pump.
    fw::MessagePump pump_{[this] { return now_; }, [this] { ++processed_; }};

    void Pump(unsigned times) {
        for (unsigned i = 0; i < times; ++i)
            pump_.Pump();
    }
};

TEST_F(MessagePumpTest, ProcessesEventsOnlyOnceTheIntervalHasPassed) {
    Pump(100);
    EXPECT_EQ(processed_, 0);
    // One millisecond short does nothing and the exact interval is enough, so the limit is
    // inclusive. Processing restarts the wait.
    now_ += fw::MessagePump::kInterval - std::chrono::milliseconds(1);
    Pump(1);
    EXPECT_EQ(processed_, 0);
    now_ += std::chrono::milliseconds(1);
    Pump(1);
    EXPECT_EQ(processed_, 1);
    Pump(100);
    EXPECT_EQ(processed_, 1);
}

TEST_F(MessagePumpTest, KeepsUpWhileTimeGoesOn) {
    for (int i = 0; i < 5; ++i) {
        now_ += fw::MessagePump::kInterval;
        Pump(3);
    }
    EXPECT_EQ(processed_, 5);
}

}  // namespace
