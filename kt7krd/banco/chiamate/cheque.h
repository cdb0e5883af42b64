// The printer's status, and the insertion of a cheque. No test of the list uses them at present.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

// The codes of Introduzione and Espulsione.
enum PathCode { kManualSheets = 0, kManualCheques = 1, kLeftTray = 2, kChequeFeeder = 3 };

// The reply to a status request, without its closing status sequence.
Bytes LeggiStato(Banco& banco);

// Takes a cheque in: from the automatic feeder when that option is selected, else from the
// operator.
void InserisciAssegno(Banco& banco, const Bytes& prompt,
                      const platform::OptionButton& OPTAUTOMATICO);

}  // namespace kt7krd
