// The magnetic stripe of a passbook: its three commands, and how their replies are judged.
#pragma once

#include "kt7krd/printer/commands.h"

namespace kt7krd {

inline const Bytes CmdStripeSetup = Esc + "[2;2;0;99;1!r";
inline const Bytes CmdStripeRead = Esc + "[\"r";
Bytes CmdStripeWrite(BytesView data);

// True when the reply tells that the write failed. Silence counts as done: the read judges it.
bool ControllaRispostaScrittura(BytesView reply);

// Whether a read reply holds exactly this data, whatever surrounds it.
bool HoldsStripeData(BytesView reply, BytesView data);

enum class StripeErrorCase { NessunaRispostaErrore, ErroreSenzaCodice, ErroreConCodice };

struct StripeError {
    StripeErrorCase kind;
    int code = 0;
};

StripeError EstraiCodiceErrore(BytesView reply);
Bytes ComponiErroreLettura(int code);

}  // namespace kt7krd
