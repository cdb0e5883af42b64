// A failure of a port, told apart by the number that the operator's messages show.
#pragma once

#include "platform/text/bytes.h"

namespace platform {

struct DeviceError {
    enum Number {
        kTimeout = 24,
        kFault = 25,
        kOutOfPaper = 27,
        kNotOpen = 52,
        kAlreadyOpen = 55,
        kIoError = 57,
        kBadName = 64,
        kUnavailable = 68,
    };

    Number number;
    Bytes detail{};  // of kUnavailable: the path and the system's reason
};

}  // namespace platform
