/*
 * One static pump, made at the first call, serves all callers and so shares one interval between
 * them.
 */
#include "fw/MessagePump.h"

#include <QCoreApplication>

namespace fw {

void PumpOneMessage() {
    static MessagePump pump(MessagePump::Clock::now, [] { QCoreApplication::processEvents(); });
    pump.Pump();
}

}  // namespace fw
