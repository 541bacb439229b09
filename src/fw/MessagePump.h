#pragma once

#include <chrono>
#include <functional>

namespace fw {

// Decides when a run's pump, called between chunks of a file, really looks for window messages.
// Looking costs a pass through the event dispatcher, so the events are processed once kInterval
// has passed since the last time: a click then reaches its handler within about 10 ms of work,
// and a chunk costs one reading of the clock.
class MessagePump {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{10};

    MessagePump(std::function<Clock::time_point()> now, std::function<void()> processEvents)
        : now_(std::move(now)), processEvents_(std::move(processEvents)), last_(now_()) {}

    void Pump() {
        const Clock::time_point now = now_();
        if (now - last_ < kInterval)
            return;
        last_ = now;
        processEvents_();
    }

private:
    std::function<Clock::time_point()> now_;
    std::function<void()> processEvents_;
    Clock::time_point last_;
};

// The application's pump: dispatches the waiting window messages at most once every kInterval
// of work and returns at once otherwise. Cheap enough to call between every two chunks of a file.
void PumpOneMessage();

}  // namespace fw
