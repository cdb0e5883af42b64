// The PC's hardware as the programs see it: I/O ports with two UARTs and the interrupt controller
// behind them, interrupt vectors, the BIOS data area and the timer tick.
//
// Interrupt routines run only inside Wait, on the one thread. So a driver's "busy loop" is a loop
// around Wait, which costs no CPU, and what it shares with its routines needs no lock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/host/host.h"
#include "platform/pc/uart.h"

namespace platform {

// 18.2 ticks a second.
inline constexpr Duration kTick = std::chrono::microseconds(54925);

constexpr int kPicCommand = 0x20;
constexpr int kPicMask = 0x21;
constexpr std::uint8_t kEndOfInterrupt = 0x20;
constexpr int kTickVector = 0x1C;

using InterruptRoutine = std::function<void()>;
using Vector = const InterruptRoutine*;  // null: the BIOS's own routine, which does nothing

class Pc {
public:
    explicit Pc(Host& host) : host_(host) {}
    virtual ~Pc() = default;

    Host& host() const { return host_; }

    // Plugs the tty named by KT7_COM1 or KT7_COM2 into the UART of port 1 or 2. When it cannot be
    // opened the port's BIOS word becomes 0, and the host's std::system_error passes through.
    Uart& Connect(int port, const LineSettings& settings);
    void Disconnect(int port);

    // The base address of COM1 to COM4, at offsets 0 to 6 of the BIOS data area; 0 for no port.
    std::uint16_t& BiosComWord(int port) { return bios_com_words_[(port - 1) & 3]; }

    virtual std::uint8_t In(int address);
    virtual void Out(int address, std::uint8_t value);
    // Lets a few instructions' time pass, as between two accesses to a slow chip.
    static void Delay(int counts);

    Vector GetVector(int number) const { return vectors_.at(number); }
    void SetVector(int number, Vector routine) { vectors_.at(number) = routine; }
    void DisableInterrupts() { interrupts_enabled_ = false; }
    void EnableInterrupts() { interrupts_enabled_ = true; }
    bool InterruptsEnabled() const { return interrupts_enabled_; }

    // Sleeps until an interrupt routine has run, a key or input on `line` has come, a modem signal
    // may have changed, or the deadline has passed. Callers check what they wait for and repeat.
    void Wait(Instant deadline = kNever, Line* line = nullptr);

private:
    struct ComPort {
        const char* setting;
        const char* default_path;
        std::uint16_t base;
        int irq;
        Uart uart{};
    };

    ComPort* PortAt(int address);
    bool ServeUart(ComPort& port);
    void ServeTick();

    Host& host_;
    std::array<ComPort, 2> ports_{{{"KT7_COM1", "/dev/ttyS0", 0x3F8, 4},  //
                                   {"KT7_COM2", "/dev/ttyS1", 0x2F8, 3}}};
    std::array<std::uint16_t, 4> bios_com_words_{ports_[0].base, ports_[1].base, 0, 0};
    std::array<Vector, 256> vectors_{};
    std::uint8_t irq_mask_ = 0xB8;  // as the BIOS leaves it: both COM interrupts masked
    bool in_service_ = false;       // an interrupt still awaits its kEndOfInterrupt
    bool interrupts_enabled_ = true;
    Instant next_tick_;
};

}  // namespace platform
