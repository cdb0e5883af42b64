#include "platform/pc/pc.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kFirstIrqVector = 8;
constexpr std::uint8_t kEmptyBus = 0xFF;

}  // namespace

Uart& Pc::Connect(int port, const LineSettings& settings) {
    ComPort& com = ports_.at(port - 1);
    Disconnect(port);
    BiosComWord(port) = 0;
    com.uart =
        Uart(host_.OpenLine(host_.Setting(com.setting, com.default_path), settings), settings);
    BiosComWord(port) = com.base;
    return com.uart;
}

void Pc::Disconnect(int port) {
    ports_.at(port - 1).uart = Uart();
}

Pc::ComPort* Pc::PortAt(int address) {
    for (ComPort& port : ports_)
        if (address >= port.base && address < port.base + uart::kRegisterCount) return &port;
    return nullptr;
}

std::uint8_t Pc::In(int address) {
    if (ComPort* port = PortAt(address)) return port->uart.Read(address - port->base);
    return address == kPicMask ? irq_mask_ : kEmptyBus;
}

void Pc::Out(int address, std::uint8_t value) {
    if (ComPort* port = PortAt(address)) port->uart.Write(address - port->base, value);
    if (address == kPicMask) irq_mask_ = value;
    if (address == kPicCommand && value == kEndOfInterrupt) in_service_ = false;
}

void Pc::Delay(int counts) {
    for (volatile int left = counts; left > 0;) left = left - 1;
}

bool Pc::ServeUart(ComPort& port) {
    bool served = false;
    while (port.uart.Interrupting() && interrupts_enabled_ && !in_service_ &&
           (irq_mask_ >> port.irq & 1) == 0) {
        const Vector routine = GetVector(kFirstIrqVector + port.irq);
        if (routine == nullptr) break;
        in_service_ = true;
        (*routine)();
        served = true;
    }
    port.uart.Transmit(host_.Now());
    return served;
}

// Ticks missed while the process was held up are lost, as on a PC with interrupts off. Made up in
// one burst they would time out a printer that has had no time to answer.
void Pc::ServeTick() {
    const Instant now = host_.Now();
    const Vector routine = GetVector(kTickVector);
    if (routine == nullptr || now < next_tick_) return;
    next_tick_ = now + kTick - (now - next_tick_) % kTick;
    if (interrupts_enabled_) (*routine)();
}

void Pc::Wait(Instant deadline, Line* line) {
    std::vector<Line*> lines;
    if (line != nullptr) lines.push_back(line);
    if (GetVector(kTickVector) != nullptr) deadline = std::min(deadline, next_tick_);
    for (ComPort& port : ports_) {
        // A routine that runs now may bring just what the caller is waiting for.
        if (ServeUart(port)) deadline = host_.Now();
        deadline = std::min(deadline, port.uart.NextLook(host_.Now()));
        if (port.uart.Listening()) lines.push_back(port.uart.line());
    }

    host_.Wait(deadline, lines);

    for (ComPort& port : ports_) {
        port.uart.Receive(host_.Now());
        ServeUart(port);
    }
    ServeTick();
}

}  // namespace platform
