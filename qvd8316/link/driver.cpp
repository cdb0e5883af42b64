#include "qvd8316/link/driver.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/text/cp437.h"

namespace qvd8316 {

using namespace platform;

namespace {

constexpr std::uint8_t kBothInterrupts = uart::kEnableReceived | uart::kEnableTransmitEmpty;

int ComNumber(int port) {
    return port == 1 ? 1 : 2;
}

char* CopiaMemoria(char* destination, const char* source, std::size_t count) {
    std::copy_n(source, count, destination);
    return destination;
}

void CopiaByte(char* destination, const char* source, std::size_t count) {
    CopiaMemoria(destination, source, count);
}

}  // namespace

Driver::Driver(Pc& pc, const LineSettings& settings) : pc_(pc), settings_(settings) {
    // The printer sends one byte for each RTS edge, so any delay in the port is paid on every byte.
    settings_.low_latency = true;
}

Driver::~Driver() {
    Remove();
}

Driver::Port Driver::PortOf(int number) {
    if (number == 1) return {0x0C, 0x10, BaseCom1, GestoreCom1, VettoreCom1Salvato};
    return {0x0B, 0x08, BaseCom2, GestoreCom2, VettoreCom2Salvato};
}

bool Driver::Install(std::uint8_t port) {
    try {
        pc_.Connect(ComNumber(port), settings_);
    } catch (const std::system_error& error) {
        failure_ = FromUtf8(error.what());
    }
    NumeroPorta = port;
    PortOf(port).handler = &uart_routine_;
    PortOf(port).base = BaseUart = pc_.BiosComWord(ComNumber(port));
    if (BaseUart == 0) return false;

    StatoRx = Rx::kOff;
    // The release in between clears whatever state the port was left in.
    AttivaUart(port, kBothInterrupts);
    DisattivaUart(port);
    AttivaUart(port, kBothInterrupts);
    RitardoRx = 70;
    VettoreTickSalvato = LeggiVettore(kTickVector);
    ImpostaVettore(kTickVector, &tick_routine_);
    return true;
}

void Driver::Remove() {
    if (BaseUart == 0) return;
    DisattivaUart(NumeroPorta);
    ImpostaVettore(kTickVector, VettoreTickSalvato);
    pc_.Disconnect(ComNumber(NumeroPorta));
}

int Driver::AttivaUart(int port, std::uint8_t interrupt_enable) {
    const Port com = PortOf(port);
    com.saved_vector = LeggiVettore(com.vector);
    ImpostaVettore(com.vector, com.handler);
    ReadRegister(uart::kData);
    ReadRegister(uart::kData);
    SetRts(false);
    return ChangeInterrupts(interrupt_enable, com.mask_bit, false);
}

int Driver::DisabilitaIrqUart(int port) {
    return ChangeInterrupts(0, PortOf(port).mask_bit, true);
}

void Driver::DisattivaUart(int port) {
    const Port com = PortOf(port);
    if (com.base == 0) return;
    ImpostaVettore(com.vector, com.saved_vector);
    DisabilitaIrqUart(port);
    WriteRegister(uart::kModemControl, 0);
}

int Driver::ChangeInterrupts(std::uint8_t interrupt_enable, std::uint8_t mask_bit, bool masked) {
    pc_.DisableInterrupts();
    WriteRegister(uart::kInterruptEnable, interrupt_enable);
    const std::uint8_t mask = LeggiPortaIo(kPicMask);
    ScriviPortaIo(kPicMask, masked ? mask | mask_bit : mask & ~mask_bit);
    pc_.EnableInterrupts();
    return mask;
}

void Driver::GestoreIrqUart() {
    const std::uint8_t cause = ReadRegister(uart::kInterruptId);
    if (cause == uart::kIdReceived) ReceiveStep();
    if (cause == uart::kIdTransmitEmpty) TransmitStep();
    ScriviPortaIo(kPicCommand, kEndOfInterrupt);
}

void Driver::ReceiveStep() {
    const char byte = static_cast<char>(ReadRegister(uart::kData));
    if (StatoRx == Rx::kOff || StatoRx == Rx::kComplete) return;
    heard_ = true;
    SetRts(false);
    Gather(byte);
    Pc::Delay(RitardoRx);
    if (ControllaDsr() == DriverResult::kDsrOn) SetRts(true);
}

// The byte that spoils a frame is not looked at again, even when it could start the next one.
void Driver::Gather(char byte) {
    if (PuntatoreRx < kFrameStart.size() && byte != kFrameStart[PuntatoreRx]) {
        PuntatoreRx = ConteggioRx = 0;
        return;
    }
    StatoRx = Rx::kInFrame;
    BufferRx[PuntatoreRx++] = byte;

    if (PuntatoreRx < kHeaderSize) {
        ConteggioRx = PuntatoreRx;
    } else if (PuntatoreRx == kHeaderSize) {
        ConteggioRx = kHeaderSize + LowHighAt({BufferRx.data(), kHeaderSize}, kFrameStart.size());
        if (ConteggioRx < kHeaderSize + kShortestLength || ConteggioRx > kBufferSize)
            PuntatoreRx = ConteggioRx = 0;
    } else if (PuntatoreRx == ConteggioRx) {
        StatoRx = Rx::kComplete;
    }
}

void Driver::TransmitStep() {
    // Enabling the interrupt raises one, with nothing to send.
    if (StatoTx == Tx::kNotInitialised || StatoTx == Tx::kIdle) return;
    StatoTx = ++PuntatoreTx == LunghezzaTx ? Tx::kIdle : Tx::kSending;
    if (StatoTx == Tx::kSending) WriteRegister(uart::kData, Code(BufferTx[PuntatoreTx]));
}

DriverResult Driver::AvviaTrasmissione(BytesView frame) {
    if (frame.size() > kBufferSize) throw std::length_error("frame too long to send");
    if (frame.empty()) return DriverResult::kStarted;
    if (StatoTx == Tx::kNotInitialised) StatoTx = Tx::kIdle;
    if (StatoTx != Tx::kIdle) return DriverResult::kBusy;

    CopiaByte(BufferTx.data(), frame.data(), frame.size());
    LunghezzaTx = frame.size();
    PuntatoreTx = 0;
    StatoTx = Tx::kFirstByteWritten;
    WriteRegister(uart::kData, Code(BufferTx[0]));
    return DriverResult::kStarted;
}

DriverResult Driver::RiceviTrama(Trama& destination) {
    if (StatoRx == Rx::kOff) {
        PuntatoreRx = ConteggioRx = 0;
        heard_ = false;
        StatoRx = Rx::kArmed;
        SetRts(true);
    }
    if (StatoRx != Rx::kComplete) return DriverResult::kNoFrameYet;
    if (ControllaDsr() == DriverResult::kDsrOn) return DriverResult::kStillSending;

    TurnReceiverOff();
    destination.resize(ConteggioRx);
    CopiaMemoria(destination.data(), BufferRx.data(), ConteggioRx);
    return DriverResult::kFrameTaken;
}

void Driver::TurnReceiverOff() {
    SetRts(false);
    StatoRx = Rx::kOff;
}

DriverResult Driver::ControllaDsr() {
    return LeggiDsr() != 0 ? DriverResult::kDsrOn : DriverResult::kDsrOff;
}

int Driver::LeggiRts() {
    return ReadRegister(uart::kModemControl) & uart::kRts;
}

int Driver::LeggiDsr() {
    return ReadRegister(uart::kModemStatus) & uart::kDsr;
}

void Driver::AttendiTick(unsigned ticks) {
    ContatoreTick = 0;
    while (ContatoreTick < ticks) Idle();
}

std::uint8_t Driver::ReadRegister(int offset) {
    return BaseUart == 0 ? 0 : LeggiPortaIo(BaseUart + offset);
}

void Driver::WriteRegister(int offset, std::uint8_t value) {
    if (BaseUart != 0) ScriviPortaIo(BaseUart + offset, value);
}

// DTR is never raised.
void Driver::SetRts(bool on) {
    WriteRegister(uart::kModemControl, on ? uart::kOut2 | uart::kRts : uart::kOut2);
}

}  // namespace qvd8316
