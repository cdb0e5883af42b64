/*
 * Holds the steps that the passbook procedures have in common: asking for the stitching, setting
 * the margin, ejecting, and the three exchanges with the magnetic stripe. Each stripe exchange
 * sends one command and then waits for its reply, so the calls must not overlap on one link.
 */
#include "kt7krd/banco/passbooks.h"

#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/printer/stripe.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

using namespace platform;
using namespace std::chrono_literals;

Bytes AskStitching(Banco& banco, BytesView prompt, BytesView letters) {
    while (true) {
        const Bytes answer = InputBox(banco.desktop, prompt, "SELEZIONE CUCITURA LIBRETTO", "V");
        Bytes letter = UpperCase(answer.substr(0, 1));
        // An empty answer holds no letter to look up, so it asks again, as a wrong letter does.
        if (!letter.empty() && Contains(letters, letter)) return letter;
    }
}

void AlignPassbook(Banco& banco, int width_mm) {
    constexpr int kCarriageColumns = 90;
    constexpr double kColumnMm = 2.54;
    // The width is cut to whole columns: 130 mm is 51 columns, which gives a margin of 39.
    AlignDocument(banco, kCarriageColumns - static_cast<int>(width_mm / kColumnMm));
}

void EndPassbookWork(Banco& banco) {
    InviaComando(banco, CmdLeftMargin(0) + CmdFormFeed);
    InviaComando(banco, CmdPassbookModeOff);
}

void SetUpStripe(Banco& banco) {
    InviaComando(banco, CmdStripeSetup);
    LeggiRisposta(banco, kQuietTime);
}

Bytes ReadStripe(Banco& banco) {
    InviaComando(banco, CmdStripeRead);
    return LeggiRisposta(banco, 15s);
}

Bytes WriteStripe(Banco& banco, BytesView data) {
    InviaComando(banco, CmdStripeWrite(data));
    return LeggiRisposta(banco, 20s);
}

}  // namespace kt7krd
