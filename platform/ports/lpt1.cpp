#include "platform/ports/lpt1.h"

#include <system_error>

namespace platform {

void PrintOnLpt1(Pc& pc, BytesView bytes) {
    using namespace std::chrono_literals;
    constexpr Duration kStallLimit = 10s;
    constexpr Duration kLookInterval = 20ms;  // the parallel port's driver cannot wake a wait

    Host& host = pc.host();
    try {
        const auto port = host.OpenParallel(host.Setting("KT7_LPT1", "/dev/lp0"));
        Instant limit = host.Now() + kStallLimit;
        while (!bytes.empty() || !port->Drained()) {
            if (const std::size_t written = bytes.empty() ? 0 : port->Write(bytes); written > 0) {
                bytes.remove_prefix(written);
                limit = host.Now() + kStallLimit;
            } else if (host.Now() >= limit) {
                throw DeviceError{DeviceError::kTimeout};
            } else {
                pc.Wait(host.Now() + kLookInterval);
            }
        }
    } catch (const std::system_error& error) {
        const bool no_paper = error.code() == std::errc::no_space_on_device;
        throw DeviceError{no_paper ? DeviceError::kOutOfPaper : DeviceError::kFault};
    }
}

}  // namespace platform
