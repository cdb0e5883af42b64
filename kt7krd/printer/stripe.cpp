/*
 * Frames the data for the stripe and judges what comes back. The same frame serves to write the
 * data and to recognise it in a read reply, and when it is not found, the error code taken from
 * the reply chooses the message for the operator.
 */
#include "kt7krd/printer/stripe.h"

#include "platform/text/numbers.h"

namespace kt7krd {
namespace {

// The control bytes are STX and ETX. Any change here alters both the write command and the
// comparison in HoldsStripeData.
Bytes DataFrame(BytesView data) {
    return "\x02=" + Bytes(data) + "?\x03";
}

const char* ErrorText(int code) {
    switch (code) {
        case 1: return " LRC error";
        case 2: return " parity error";
        case 3: return " libretto vergine";
        case 4: return " manca il carattere Start";
        case 5: return " manca il carattere End";
        case 6: return " ";
        default: return "";
    }
}

}  // namespace

Bytes CmdStripeWrite(BytesView data) {
    return Esc + "[#r" + DataFrame(data);
}

bool ControllaRispostaScrittura(BytesView reply) {
    const std::size_t mark = reply.find('#');
    // Only a 1 directly before the first # means failure, as in [1#.
    return mark != BytesView::npos && reply.substr(0, mark).ends_with('1');
}

bool HoldsStripeData(BytesView reply, BytesView data) {
    return platform::Contains(reply, "r" + DataFrame(data));
}

StripeError EstraiCodiceErrore(BytesView reply) {
    using enum StripeErrorCase;
    const std::size_t quote = reply.find('"');
    if (quote == BytesView::npos) return {NessunaRispostaErrore};
    // Takes what lies between the last semicolon before the quote and the quote itself: [2;3"
    // gives code 3. Text that is not a number gives 0, for which the message has no detail.
    const std::size_t separator = reply.rfind(';', quote);
    if (separator == BytesView::npos || separator == 0) return {ErroreSenzaCodice};
    const BytesView code = reply.substr(separator + 1, quote - separator - 1);
    return {ErroreConCodice, platform::IntegerValue(code).value_or(0)};
}

Bytes ComponiErroreLettura(int code) {
    return Bytes("Errore di lettura :") + ErrorText(code) + CrLf + Lf + "Verifica il libretto";
}

}  // namespace kt7krd
