// Programming the UART directly, for the settings with even parity and eight data bits.
#pragma once

#include "platform/pc/pc.h"

namespace kt7krd {

int LeggiIndirizzoCom(platform::Pc& pc, int port);
void ScriviIndirizzoCom(platform::Pc& pc, int port, int base);

// `parity` is 0 none, 1 odd, 2 even, 3 mark or 4 space. The port's BIOS word must hold its base.
void ImpostaUart(platform::Pc& pc, int port, int speed_index, int parity, int data_bits,
                 int stop_bits);

// ImpostaUart for settings such as "9600,E,8,1". An unknown speed gives 300 baud.
void ProgramUartFrom(platform::Pc& pc, int port, platform::BytesView settings);

}  // namespace kt7krd
