// The parallel printer port LPT1: the path in KT7_LPT1.
#pragma once

#include "platform/pc/pc.h"
#include "platform/ports/device_error.h"

namespace platform {

// Returns when the port has taken all the bytes. Every failure is a DeviceError with the number
// kOutOfPaper, kTimeout or kFault.
void PrintOnLpt1(Pc& pc, BytesView bytes);

}  // namespace platform
