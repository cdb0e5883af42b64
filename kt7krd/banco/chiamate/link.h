// The serial link to the printer.
//
// No caller ever sees a link error: the operator gets a message, and the program restarts.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

inline const Bytes kPrinterOffMessage = "ERRORE : stampante spenta o scollegata - verificare";

// Tries COM1 and COM2 in turn, from PortaCom on, until a printer is there or the operator abandons.
void ApriPortaSeriale(Banco& banco);
void ChiudiPortaSeriale(Banco& banco);

// Holds the link open for one procedure, however that ends.
class OpenLink {
public:
    explicit OpenLink(Banco& banco) : banco_(banco) { ApriPortaSeriale(banco); }
    OpenLink(const OpenLink&) = delete;
    OpenLink& operator=(const OpenLink&) = delete;
    ~OpenLink() { ChiudiPortaSeriale(banco_); }

private:
    Banco& banco_;
};

void InviaComando(Banco& banco, BytesView command);
// Under absolute positioning, first drops the waiting input and sits out any XOFF in it.
void InviaConXonXoff(Banco& banco, BytesView command);

// Exactly `count` bytes, or fewer when the printer falls silent for 20 s.
Bytes LeggiCaratteri(Banco& banco, std::size_t count);
// All that arrives until the line is quiet: for `first_wait` before the first byte, for
// kQuietTime after the last.
Bytes LeggiRisposta(Banco& banco, platform::Duration first_wait);
inline constexpr platform::Duration kQuietTime = std::chrono::milliseconds(500);
// Sends the command unless it is empty, then reads as LeggiCaratteri does.
Bytes InviaELeggi(Banco& banco, BytesView command, std::size_t count);

void ResetStampante(Banco& banco);
// The printer does not answer: says so, and restarts.
[[noreturn]] void ReportPrinterOff(Banco& banco);
[[noreturn]] void SpegniERiaccendi(Banco& banco);
[[noreturn]] void RiavviaProgramma();

}  // namespace kt7krd
