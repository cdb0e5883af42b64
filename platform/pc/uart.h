// An 8250 UART on top of a host line: as much of the chip as the programs' drivers rely on.
//
// Where it departs from the chip:
//  - The host queues bytes in both directions, so the transmitter is always ready for the next
//    byte, and the receiver does not overrun while a handler is late.
//  - A line that fails goes dead: nothing comes, nothing leaves, DSR is off. A chip cannot tell a
//    pulled cable from a silent peer either.
//  - On a line without modem signals the model plays the peer's half of the RTS/DSR handshake.
//    DSR means "input is waiting". Input is held until RTS rises, and from then on flows, however
//    RTS moves, until the PC speaks again; what is still held at that moment is stale and dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/host/line.h"

namespace platform {

namespace uart {

// Register offsets from the base address.
constexpr int kData = 0;             // divisor, low byte, while kDivisorAccess is set
constexpr int kInterruptEnable = 1;  // divisor, high byte, while kDivisorAccess is set
constexpr int kInterruptId = 2;
constexpr int kLineControl = 3;
constexpr int kModemControl = 4;
constexpr int kModemStatus = 6;
constexpr int kRegisterCount = 8;

constexpr std::uint8_t kEnableReceived = 0x01;
constexpr std::uint8_t kEnableTransmitEmpty = 0x02;
constexpr std::uint8_t kIdNone = 0x01;
constexpr std::uint8_t kIdTransmitEmpty = 0x02;
constexpr std::uint8_t kIdReceived = 0x04;
constexpr std::uint8_t kDivisorAccess = 0x80;
constexpr std::uint8_t kDtr = 0x01;
constexpr std::uint8_t kRts = 0x02;
constexpr std::uint8_t kOut2 = 0x08;  // lets the interrupt through to the controller
constexpr std::uint8_t kCts = 0x10;
constexpr std::uint8_t kDsr = 0x20;

}  // namespace uart

class Uart {
public:
    Uart() = default;  // with nothing plugged in
    Uart(std::unique_ptr<Line> line, const LineSettings& settings);

    Line* line() const { return line_.get(); }
    const LineSettings& settings() const { return settings_; }

    std::uint8_t Read(int offset);
    void Write(int offset, std::uint8_t value);
    bool Interrupting() const;

    // The line's side, worked from inside the wait.
    bool Listening() const;
    void Receive(Instant now);
    void Transmit(Instant now);
    // When the wait must end although no input came.
    Instant NextLook(Instant now);

private:
    template <typename Operation>
    void OnLine(Operation operation);

    bool DataReady() const;
    std::uint8_t PendingInterrupt() const;
    std::uint8_t ReadModemStatus();
    void WriteData(std::uint8_t value);
    void WriteLineControl(std::uint8_t value);
    void WriteModemControl(std::uint8_t value);

    std::unique_ptr<Line> line_;
    LineSettings settings_;
    bool dead_ = true;
    bool has_modem_ = false;

    std::uint16_t divisor_ = 0;
    std::uint8_t interrupt_enable_ = 0;
    std::uint8_t line_control_ = 0;
    std::uint8_t modem_control_ = 0;
    bool transmit_empty_pending_ = false;

    std::deque<char> input_;
    Bytes output_;
    bool peer_may_send_ = false;  // only without modem signals
    bool modem_watched_ = false;  // the program has read the modem status since the last wait
    Instant quiet_from_;          // when the last byte came, or will have left
};

}  // namespace platform
