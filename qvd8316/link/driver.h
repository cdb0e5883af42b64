// The interrupt-driven driver for the UART of COM1 or COM2.
//
// It sends one frame at a time, a byte for each transmitter-empty interrupt, and receives one frame
// at a time under a handshake: the printer raises DSR when it has something to say, the PC raises
// RTS when it is ready to listen, drops it on every byte, and raises it again while DSR stays on.
// Of a frame it knows only the start bytes and the length field. It also counts timer ticks.
#pragma once

#include <array>

#include "platform/pc/pc.h"
#include "qvd8316/link/frame.h"

namespace qvd8316 {

// One code space for all the driver's operations, so that a value tells where it came from.
enum class DriverResult {
    kFrameTaken = 0,
    kNoFrameYet = 3,
    kStillSending = 4,
    kStarted = 5,
    kBusy = 6,
    kDsrOn = 7,
    kDsrOff = 8,
};

class Driver {
public:
    Driver(platform::Pc& pc, const platform::LineSettings& settings);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Takes the port (1 is COM1, any other number COM2) and the timer tick. False when there is no
    // such port: then nothing is installed and no I/O port is touched.
    bool Install(std::uint8_t port);
    // Why Install failed: the path and the system's reason.
    const Bytes& failure() const { return failure_; }
    // Harmless when repeated, and after an Install that failed.
    void Remove();

    // Both return the interrupt controller's mask as it was.
    int AttivaUart(int port, std::uint8_t interrupt_enable);
    int DisabilitaIrqUart(int port);
    void DisattivaUart(int port);

    DriverResult AvviaTrasmissione(BytesView frame);
    // Arms the receiver when it is off, and hands a complete frame over once DSR has dropped.
    DriverResult RiceviTrama(Trama& destination);
    // Forgets what was gathered, so that the next RiceviTrama arms the receiver afresh.
    void TurnReceiverOff();
    // Bytes have come since the receiver was armed, but no frame has begun in them.
    bool HeardOnlyNoise() const { return StatoRx != Rx::kOff && heard_ && ConteggioRx == 0; }

    DriverResult ControllaDsr();
    int LeggiRts();
    int LeggiDsr();

    void AttendiTick(unsigned ticks);
    // The body of every busy loop: lets the interrupt routines run.
    void Idle() { pc_.Wait(); }
    platform::Instant Now() const { return pc_.host().Now(); }

    std::uint16_t ContatoreTick = 0;

private:
    enum class Tx { kNotInitialised = 0, kIdle = 1, kFirstByteWritten = 2, kSending = 3 };
    enum class Rx { kOff = 0, kArmed = 1, kComplete = 2, kInFrame = 4 };

    static constexpr std::size_t kBufferSize = 400;

    // What the driver keeps for one of the two ports.
    struct Port {
        int vector;
        std::uint8_t mask_bit;
        std::uint16_t& base;
        platform::Vector& handler;
        platform::Vector& saved_vector;
    };
    Port PortOf(int number);

    void GestoreIrqUart();
    void GestoreTick() { ++ContatoreTick; }
    void ReceiveStep();
    void Gather(char byte);
    void TransmitStep();

    std::uint8_t ReadRegister(int offset);
    void WriteRegister(int offset, std::uint8_t value);
    void SetRts(bool on);
    int ChangeInterrupts(std::uint8_t interrupt_enable, std::uint8_t mask_bit, bool masked);

    std::uint8_t LeggiPortaIo(int address) { return pc_.In(address); }
    void ScriviPortaIo(int address, std::uint8_t value) { pc_.Out(address, value); }
    platform::Vector LeggiVettore(int number) const { return pc_.GetVector(number); }
    void ImpostaVettore(int number, platform::Vector routine) { pc_.SetVector(number, routine); }

    platform::Pc& pc_;
    platform::LineSettings settings_;
    Bytes failure_;
    const platform::InterruptRoutine uart_routine_ = [this] { GestoreIrqUart(); };
    const platform::InterruptRoutine tick_routine_ = [this] { GestoreTick(); };

    std::uint8_t NumeroPorta = 0;
    std::uint16_t BaseUart = 0;
    std::uint16_t BaseCom1 = 0;
    std::uint16_t BaseCom2 = 0;
    platform::Vector GestoreCom1 = nullptr;
    platform::Vector GestoreCom2 = nullptr;
    platform::Vector VettoreCom1Salvato = nullptr;
    platform::Vector VettoreCom2Salvato = nullptr;
    platform::Vector VettoreTickSalvato = nullptr;

    Tx StatoTx = Tx::kNotInitialised;
    std::array<char, kBufferSize> BufferTx{};
    std::size_t LunghezzaTx = 0;
    std::size_t PuntatoreTx = 0;  // the byte written last

    Rx StatoRx = Rx::kOff;
    std::array<char, kBufferSize> BufferRx{};
    std::size_t PuntatoreRx = 0;  // where the next byte goes
    std::size_t ConteggioRx = 0;  // the bytes held; once the length is known, the frame's size
    int RitardoRx = 0;
    bool heard_ = false;
};

}  // namespace qvd8316
