#pragma once

// Called once a chunk of a file's conversion, on the thread that started it; lets the window
// handle one waiting message.
class ChunkPump {
public:
    virtual void PumpOneMessage() = 0;

protected:
    ~ChunkPump() = default;
};
