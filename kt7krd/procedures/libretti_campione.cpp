/*
 * Reads three magnetic sample passbooks in order and counts good and failed reads in Banco.
 * LeggiCampioni asks for sample n, reads it and hands the reply to Giudica, whose answer decides
 * whether n moves on or the same sample is asked for again. The counters outlive the test, since
 * the multicopy report turns them into a verdict.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/banco/passbooks.h"
#include "kt7krd/printer/stripe.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/forms/boxes.h"
#include "platform/text/numbers.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr int kSamples = 3;

// Sample passbook n carries 37 times the digit n.
bool IsSample(BytesView reply, int n) {
    return HoldsStripeData(reply, Repeat(std::to_string(n), 37));
}

// False when the wrong passbook was in, and the sample must be asked for again.
bool Giudica(Banco& banco, BytesView reply, int n) {
    if (IsSample(reply, n)) {
        ++banco.CampioniLetti;
        return true;
    }
    // Sample n itself cannot match here, having been tested above. With sample 3 in place of 2,
    // neither counter changes and 2 is asked for again.
    for (int other = 1; other <= kSamples; ++other) {
        if (!IsSample(reply, other)) continue;
        MessageBox(banco.desktop, "Hai introdotto il libretto Canpione nr." + SignedDecimal(other) +
                                      CrLf + "al posto del libretto canpione nr." +
                                      SignedDecimal(n));
        return false;
    }
    const StripeError error = EstraiCodiceErrore(reply);
    if (error.kind == StripeErrorCase::ErroreSenzaCodice) {
        MessageBox(banco.desktop, "Il libretto introdotto non e' un libretto campione" + CrLf + Lf +
                                      "Verifica e riprova" + SignedDecimal(n));
        return false;
    }
    // A read error of another kind counts as a failed sample and returns true, so that sample is
    // not retried.
    MessageBox(banco.desktop, ComponiErroreLettura(error.code));
    ++banco.CampioniErrati;
    return true;
}

void LeggiCampioni(Banco& banco) {
    const OpenLink link(banco);
    InviaComando(banco, CmdReset);
    InviaComando(banco, CmdPassbookModeOn);
    AlignPassbook(banco, banco.Has(Option::kStripeSecondKind) ? 198 : 133);

    for (int n = 1; n <= kSamples;) {
        AttendiDocumento(banco, "POSIZIONA IL LIBRETTO MAGNETICO CAMPIONE NUMERO " +
                                    SignedDecimal(n) + CrLf + "(lettura magnetica)");
        SetUpStripe(banco);
        const Bytes reply = ReadStripe(banco);
        // The passbook is ejected before judging, so it is already on its way out when a message
        // stops the test.
        InviaComando(banco, CmdFormFeed);
        if (Giudica(banco, reply, n)) ++n;
    }

    MessageBox(banco.desktop,
               "Nr. Libretti Letti =" + SignedDecimal(banco.CampioniLetti) + CrLf +
                   "Nr. REGISTRAZIONI ERRATE   =" + SignedDecimal(banco.CampioniErrati));
    EndPassbookWork(banco);
}

}  // namespace

void ProvaLibrettiCampione(Banco& banco) {
    // Cleared even without a stripe unit, so the report then shows the sample test as not done.
    banco.CampioniLetti = banco.CampioniErrati = 0;
    banco.Messag.ShowEmpty();
    if (banco.HasStripeUnit()) LeggiCampioni(banco);
    banco.Messag.Unload();
}

}  // namespace kt7krd
