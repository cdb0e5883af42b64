/*
 * Writes five records to a magnetic passbook stripe and reads them back, keeping counts of
 * attempts and errors in Banco. For each record ProvaTuttiIRecord asks for a passbook, sets up the
 * stripe and calls Registra; Rileggi runs only after a good write, so a failed write adds one
 * write error and no read. A summary is shown at the end, and the multicopy report uses the same
 * counters.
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

Bytes Record(BytesView pattern) {
    // The patterns below have 32 digits, so a record is the pattern followed by its own first 13,
    // 45 in all.
    return Repeat(pattern, 2).substr(0, 45);
}

const std::array RecordMagnetici{
    Record("00000111110101012334567777888999"), Record("11111000001010102334567777888999"),
    Record("13567111001010102334567557833900"), Record("21131004001010102114567997880001"),
    Record("00000111110000001111161777888000"),
};

int LarghezzaLibretto(const Banco& banco, BytesView Cucitura) {
    // The stitching matters only past this test: a first-kind unit gets 133 whatever Cucitura
    // holds.
    if (banco.Has(Option::kStripeFirstKind)) return 133;
    return Cucitura == "H" ? 160 : 195;
}

void ChiediLibretto(Banco& banco) {
    const Bytes kind = banco.Has(Option::kStripeSecondKind) ? "ORIZZONTALE" : "VERTICALE";
    AttendiDocumento(banco, "POSIZIONA IL LIBRETTO MAGNETICO " + kind + CrLf +
                                "(Registrazione e lettura magnetica)");
}

// False when the printer reports that the write failed.
bool Registra(Banco& banco, const Bytes& record) {
    // The counter rises as the attempt is announced, so failed writes are included in it.
    ShowProgress(banco,
                 "REGISTRAZIONE N." + SignedDecimal(++banco.ScrittureEseguite) + " IN CORSO ");
    if (!ControllaRispostaScrittura(WriteStripe(banco, record))) return true;
    ++banco.ScrittureErrate;
    // The passbook is ejected before the message, which asks the operator to check it.
    InviaComando(banco, CmdFormFeed);
    MessageBox(banco.desktop, "Errore di scrittura, verificare il libretto");
    return false;
}

void Rileggi(Banco& banco, const Bytes& record) {
    ShowProgress(banco, " LETTURA N." + SignedDecimal(++banco.LettureEseguite) + " IN CORSO ");
    // Leftover answers are read off first, so that they do not get into the reply compared below.
    LeggiRisposta(banco, kQuietTime);
    const Bytes reply = ReadStripe(banco);
    if (HoldsStripeData(reply, record)) return;
    MessageBox(banco.desktop, ComponiErroreLettura(EstraiCodiceErrore(reply).code));
    ++banco.LettureErrate;
}

void MostraRiepilogo(Banco& banco) {
    Bytes text = "Nr. REGISTRAZIONI ESEGUITE =" + SignedDecimal(banco.ScrittureEseguite) + CrLf;
    text += "Nr. REGISTRAZIONI ERRATE   =" + SignedDecimal(banco.ScrittureErrate) + CrLf + Lf;
    text += "Nr. LETTURE       ESEGUITE =" + SignedDecimal(banco.LettureEseguite) + CrLf;
    text += "Nr. LETTURE       ERRATE   =" + SignedDecimal(banco.LettureErrate);
    MessageBox(banco.desktop, text);
}

void ProvaTuttiIRecord(Banco& banco, Bytes Cucitura) {
    const OpenLink link(banco);
    if (Cucitura.empty())
        Cucitura = AskStitching(banco, "Impostare il tipo di Cucitura (V/H)", "VH");
    InviaComando(banco, CmdReset);
    InviaComando(banco, CmdPassbookModeOn);
    AlignPassbook(banco, LarghezzaLibretto(banco, Cucitura));

    for (const Bytes& record : RecordMagnetici) {
        ChiediLibretto(banco);
        SetUpStripe(banco);
        if (Registra(banco, record)) Rileggi(banco, record);
    }

    EndPassbookWork(banco);
    MostraRiepilogo(banco);
}

}  // namespace

void ProvaMagneticaLibretto(Banco& banco, Bytes Cucitura) {
    // Zeroed before the stripe unit is checked, so a run without one leaves no old results for the
    // report.
    banco.ScrittureEseguite = banco.ScrittureErrate = 0;
    banco.LettureEseguite = banco.LettureErrate = 0;
    banco.Messag.ShowEmpty();
    if (banco.HasStripeUnit()) ProvaTuttiIRecord(banco, std::move(Cucitura));
    banco.Messag.Unload();
}

}  // namespace kt7krd
