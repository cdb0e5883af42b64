#include "platform/pc/uart.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace platform {

using namespace uart;
using namespace std::chrono_literals;

namespace {

constexpr int kClockHertz = 115200;
constexpr std::size_t kInputCapacity = 8192;
constexpr Duration kShortestLook = 250us;
constexpr Duration kLongestLook = 25ms;

}  // namespace

Uart::Uart(std::unique_ptr<Line> line, const LineSettings& settings)
    : line_(std::move(line)),
      settings_(settings),
      dead_(false),
      has_modem_(line_->Modem().has_value()),
      divisor_(kClockHertz / settings.speed),
      modem_control_(settings.hardware_handshake ? kDtr | kRts : 0) {}

template <typename Operation>
void Uart::OnLine(Operation operation) {
    try {
        if (!dead_) operation(*line_);
    } catch (const std::system_error&) {
        dead_ = true;
    }
}

bool Uart::DataReady() const {
    return !input_.empty() && (has_modem_ || peer_may_send_);
}

std::uint8_t Uart::PendingInterrupt() const {
    if ((interrupt_enable_ & kEnableReceived) != 0 && DataReady()) return kIdReceived;
    if ((interrupt_enable_ & kEnableTransmitEmpty) != 0 && transmit_empty_pending_)
        return kIdTransmitEmpty;
    return kIdNone;
}

bool Uart::Interrupting() const {
    return (modem_control_ & kOut2) != 0 && PendingInterrupt() != kIdNone;
}

std::uint8_t Uart::Read(int offset) {
    switch (offset) {
        case kData: {
            if (!DataReady()) return 0;
            const char byte = input_.front();
            input_.pop_front();
            return Code(byte);
        }
        case kInterruptEnable: return interrupt_enable_;
        case kInterruptId: {
            const std::uint8_t id = PendingInterrupt();
            if (id == kIdTransmitEmpty) transmit_empty_pending_ = false;
            return id;
        }
        case kLineControl: return line_control_;
        case kModemControl: return modem_control_;
        case kModemStatus: return ReadModemStatus();
        default: return 0;
    }
}

std::uint8_t Uart::ReadModemStatus() {
    if (!has_modem_) return input_.empty() ? 0 : kDsr;
    ModemStatus status;
    OnLine([&](Line& line) { status = line.Modem().value_or(status); });
    modem_watched_ = true;
    return (status.dsr ? kDsr : 0) | (status.cts ? kCts : 0);
}

void Uart::Write(int offset, std::uint8_t value) {
    const bool divisor_access = (line_control_ & kDivisorAccess) != 0;
    if (offset == kData && divisor_access) {
        divisor_ = (divisor_ & 0xFF00) | value;
    } else if (offset == kInterruptEnable && divisor_access) {
        divisor_ = (divisor_ & 0x00FF) | value << 8;
    } else if (offset == kData) {
        WriteData(value);
    } else if (offset == kInterruptEnable) {
        if ((value & ~interrupt_enable_ & kEnableTransmitEmpty) != 0)
            transmit_empty_pending_ = true;
        interrupt_enable_ = value;
    } else if (offset == kLineControl) {
        WriteLineControl(value);
    } else if (offset == kModemControl) {
        WriteModemControl(value);
    }
}

void Uart::WriteData(std::uint8_t value) {
    if (!has_modem_ && output_.empty()) {
        OnLine([](Line& line) { line.Read(); });
        input_.clear();
        peer_may_send_ = false;
    }
    output_ += static_cast<char>(value);
    transmit_empty_pending_ = true;
}

// The line takes speed and format together, once the divisor is complete.
void Uart::WriteLineControl(std::uint8_t value) {
    line_control_ = value;
    if ((value & kDivisorAccess) != 0 || divisor_ == 0) return;

    constexpr std::array kParities{Parity::kOdd, Parity::kEven, Parity::kMark, Parity::kSpace};
    settings_.speed = kClockHertz / divisor_;
    settings_.data_bits = 5 + (value & 0x03);
    settings_.stop_bits = (value & 0x04) != 0 ? 2 : 1;
    settings_.parity = (value & 0x08) != 0 ? kParities[value >> 4 & 0x03] : Parity::kNone;
    OnLine([&](Line& line) { line.Configure(settings_); });
}

void Uart::WriteModemControl(std::uint8_t value) {
    const int changed = std::exchange(modem_control_, value) ^ value;
    if ((changed & kDtr) != 0) OnLine([&](Line& line) { line.SetDtr((value & kDtr) != 0); });
    if ((changed & kRts) != 0) OnLine([&](Line& line) { line.SetRts((value & kRts) != 0); });
    if ((value & kRts) != 0) peer_may_send_ = true;
}

// With its receive interrupt off the UART leaves the input to whoever reads the line directly.
bool Uart::Listening() const {
    return !dead_ && (interrupt_enable_ & kEnableReceived) != 0;
}

void Uart::Receive(Instant now) {
    if (!Listening()) return;
    OnLine([&](Line& line) {
        const Bytes arrived = line.Read();
        if (arrived.empty()) return;
        quiet_from_ = now;
        if (input_.size() < kInputCapacity)
            input_.insert(input_.end(), arrived.begin(), arrived.end());
    });
}

void Uart::Transmit(Instant now) {
    if (output_.empty()) return;
    OnLine([&](Line& line) {
        const std::size_t written = line.Write(output_);
        output_.erase(0, written);
        quiet_from_ = std::max(quiet_from_, now) + settings_.ByteTime() * static_cast<int>(written);
    });
    if (dead_) output_.clear();
}

// A change of DSR wakes nobody, so while the program watches it the wait looks again and again:
// first when the last byte has left, then ever more rarely as the silence grows.
Instant Uart::NextLook(Instant now) {
    const bool watched = std::exchange(modem_watched_, false);
    if (dead_) return kNever;
    if (!output_.empty()) return now + kLongestLook;
    if (!watched) return kNever;
    if (now < quiet_from_) return quiet_from_;
    return now + std::clamp((now - quiet_from_) / 8, kShortestLook, kLongestLook);
}

}  // namespace platform
