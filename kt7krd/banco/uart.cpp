/*
 * Turns a port's settings into register values and writes them straight to the UART.
 * ProgramUartFrom takes the text apart into a table index, a parity code and two digits, and
 * ImpostaUart looks these up and programs the chip at the base address kept in the BIOS word for
 * that port.
 */
#include "kt7krd/banco/uart.h"

#include <algorithm>

#include "platform/text/numbers.h"

namespace kt7krd {

using namespace platform;

namespace {

struct Speed {
    BytesView text;
    int divisor;
};

// Each divisor is 115200 divided by the speed, so 9600 gives 12. Callers select a row by its
// position, so the order matters.
constexpr std::array<Speed, 10> TabellaDivisori{{{"300", 384},
                                                 {"600", 192},
                                                 {"1200", 96},
                                                 {"2400", 48},
                                                 {"4800", 24},
                                                 {"9600", 12},
                                                 {"19200", 6},
                                                 {"38400", 3},
                                                 {"57600", 2},
                                                 {"115200", 1}}};
// Parity bits already in their place in the line control register, indexed by the parity code.
constexpr std::array TabellaParita{0x00, 0x08, 0x18, 0x28, 0x38};

}  // namespace

int LeggiIndirizzoCom(Pc& pc, int port) {
    return pc.BiosComWord(port);
}

void ScriviIndirizzoCom(Pc& pc, int port, int base) {
    pc.BiosComWord(port) = base;
}

void ImpostaUart(Pc& pc, int port, int speed_index, int parity, int data_bits, int stop_bits) {
    // Both tables are read with at(), so a bad index throws before any register is written.
    const int divisor = TabellaDivisori.at(speed_index).divisor;
    // For 8 data bits, even parity and 1 stop bit this is 3 | 0 | 0x18 = 0x1B.
    const int line_control =
        ((data_bits - 5) & 3) | ((stop_bits - 1) & 1) << 2 | TabellaParita.at(parity);
    const auto write = [&, base = LeggiIndirizzoCom(pc, port)](int offset, int value) {
        pc.Out(base + offset, value);
        Pc::Delay(1);
    };

    // While divisor access is on, the data and interrupt enable offsets reach the divisor instead,
    // so no interrupt handler may use the port. Writing line_control last ends that access.
    pc.DisableInterrupts();
    write(uart::kLineControl, uart::kDivisorAccess);
    write(uart::kInterruptEnable, divisor / 256);
    write(uart::kData, divisor % 256);
    write(uart::kLineControl, line_control);
    pc.EnableInterrupts();
}

void ProgramUartFrom(Pc& pc, int port, BytesView settings) {
    const auto* speed =
        std::ranges::find(TabellaDivisori, settings.substr(0, settings.find(',')), &Speed::text);
    const auto index = speed == TabellaDivisori.end() ? 0 : speed - TabellaDivisori.begin();
    const int parity = Contains(settings, "E") ? 2 : Contains(settings, "O") ? 1 : 0;
    // Counts from the end, so the length of the speed does not matter: in "9600,E,8,1" place 3 is
    // the 8 and place 1 the final 1. The settings need at least three characters.
    const auto digit_from_end = [&](std::size_t place) {
        return IntegerValue(settings.substr(settings.size() - place, 1)).value_or(0);
    };
    ImpostaUart(pc, port, static_cast<int>(index), parity, digit_from_end(3), digit_from_end(1));
}

}  // namespace kt7krd
