#include "platform/ports/serial_device.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/text/cp437.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDefaultSpeed = "300";  // in place of one that the port does not have
constexpr Duration kOpenLimit = 1s;
constexpr Duration kStallLimit = 5s;
// Neither a modem signal nor room to write wakes the wait, so a stalled line is looked at this
// often.
constexpr Duration kLookInterval = 20ms;
// The kernel honours CTS but not DSR, so it is never given much more than this to send.
constexpr std::size_t kQueueDepth = 64;

template <typename Operation>
auto OrIoError(Operation operation) {
    try {
        return operation();
    } catch (const std::system_error&) {
        throw DeviceError{DeviceError::kIoError};
    }
}

}  // namespace

void SerialDevice::Open(BytesView device) {
    if (uart_ != nullptr) throw DeviceError{DeviceError::kAlreadyOpen};
    port_ = device.starts_with("COM1:") ? 1 : device.starts_with("COM2:") ? 2 : 0;
    auto settings = LineSettings::Parse(device.substr(device.find(':') + 1));
    if (const std::size_t format = device.find(','); !settings && format != BytesView::npos)
        settings = LineSettings::Parse(kDefaultSpeed + Bytes(device.substr(format)));
    if (port_ == 0 || !settings) throw DeviceError{DeviceError::kBadName};

    settings->hardware_handshake = true;
    try {
        uart_ = &pc_.Connect(port_, *settings);
    } catch (const std::system_error& error) {
        throw DeviceError{DeviceError::kUnavailable, FromUtf8(error.what())};
    }
    bios_word_ = std::exchange(pc_.BiosComWord(port_), 0);

    try {
        const Instant limit = pc_.host().Now() + kOpenLimit;
        while (!PrinterReady()) {
            if (pc_.host().Now() >= limit) throw DeviceError{DeviceError::kTimeout};
            Sleep(pc_.host().Now() + kLookInterval);
        }
    } catch (...) {
        Close();
        throw;
    }
}

void SerialDevice::Close() {
    if (std::exchange(uart_, nullptr) == nullptr) return;
    pc_.Disconnect(port_);
    pc_.BiosComWord(port_) = bios_word_;
    input_.clear();
}

void SerialDevice::Send(BytesView bytes) {
    const auto unsent = [&] { return OrIoError([&] { return line().Unsent(); }); };
    // Keys and signals are attended to even on a line that never makes a send wait.
    Sleep(pc_.host().Now());

    std::size_t least_left = SIZE_MAX;
    Instant last_progress;
    for (std::size_t queued = unsent(); bytes.size() + queued > 0; queued = unsent()) {
        const Instant now = pc_.host().Now();
        if (bytes.size() + queued < least_left) {
            least_left = bytes.size() + queued;
            last_progress = now;
        }
        if (!bytes.empty() && queued < kQueueDepth && PrinterReady()) {
            const auto written =
                OrIoError([&] { return line().Write(bytes.substr(0, kQueueDepth)); });
            bytes.remove_prefix(written);
            if (written > 0) continue;
        }
        if (now - last_progress >= kStallLimit) throw DeviceError{DeviceError::kTimeout};

        // Sleep for as long as the queue takes on the wire, but refill it before it runs dry.
        const auto due = static_cast<int>(bytes.empty() ? queued : queued / 2);
        const bool stalled = due == 0 || now - last_progress > kLookInterval;
        const Duration on_wire = uart_->settings().ByteTime() * due;
        Sleep(now + (stalled ? std::max(on_wire, kLookInterval) : on_wire));
    }
}

std::size_t SerialDevice::Waiting() {
    if (input_.empty()) input_ = OrIoError([&] { return line().Read(); });
    return input_.size();
}

Bytes SerialDevice::Read(std::size_t count) {
    Bytes taken = input_.substr(0, count);
    input_.erase(0, count);
    return taken;
}

bool SerialDevice::AwaitInput(Instant deadline) {
    // Even a printer that never stops talking must not keep Esc and Ctrl-C from working.
    do {
        Sleep(Waiting() > 0 ? pc_.host().Now() : deadline, &line());
    } while (Waiting() == 0 && pc_.host().Now() < deadline);
    return !input_.empty();
}

Line& SerialDevice::line() {
    if (uart_ == nullptr) throw DeviceError{DeviceError::kNotOpen};
    return *uart_->line();
}

bool SerialDevice::PrinterReady() {
    const auto modem = OrIoError([&] { return line().Modem(); });
    return !modem || (modem->dsr && modem->cts);
}

void SerialDevice::Sleep(Instant deadline, Line* watched) {
    pc_.Wait(deadline, watched);
    attend_();
}

}  // namespace platform
