/*
 * Prints on three cards, one after another. The first gets a centred certificate and a row of H,
 * the other two only the row, each at another height. Each card is asked for, printed and ejected
 * before the next. Printers with absolute positioning follow different row numbers and a different
 * order of commands.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/procedures/procedures.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr int kCardColumns = 56;

void ChiediCartoncino(Banco& banco) {
    AttendiDocumento(banco, " POSIZIONA IL CARTONCINO " + LatoInserimento(banco));
    ShowProgress(banco, " Stampa su CARTONCINO in corso ");
}

Bytes Titolo(const Banco& banco) {
    const Bytes subject = " TEST CART - PRINT LAY-OUT TEST";
    if (banco.AbsolutePositioning()) return banco.NomeStampante + subject;
    return (banco.IsDorn() ? "DORN 736 -" : "KT7 QVD8520 -") + subject;
}

// LF before CR is deliberate: the printed card must not change.
void StampaCentrata(Banco& banco, const Bytes& text) {
    // A text of 53 characters gets one blank in front, since half of the remaining 3 is rounded
    // down. The text must fit in the 56 columns.
    InviaComando(banco, Blanks((kCardColumns - Length(text)) / 2) + text + Lf + Cr);
}

void StampaCertificato(Banco& banco) {
    const Bytes characters = CmdPitch12 + CmdCondensed + CmdDoubleWidthOn;
    if (banco.AbsolutePositioning()) {
        // Here the row is set first and bold comes before the other character commands; in the
        // other branch bold comes after them, or not at all.
        PosizionaRiga(banco, 2);
        InviaComando(banco, CmdBoldOn);
        InviaComando(banco, characters);
    } else {
        InviaComando(banco, characters);
        if (!banco.IsDorn()) InviaComando(banco, CmdBoldOn);
    }
    StampaCentrata(banco, Titolo(banco));
    StampaCentrata(banco, "THIS CART CERTIFIES THAT THE PRINTER HAS BEEN ADJUSTED");
    StampaCentrata(banco, "WITH THE SPECIFICAL LAYOUT FOR NORMAL=6.94 +/- 0.3 mm");
    StampaCentrata(banco, "TECNICAL LEVEL 00 PRINTER SERIAL N." + banco.Matricola);
    // Undoes the character settings, so that the row of H after it prints at normal width.
    InviaComando(banco, CmdBoldOff + CmdDoubleWidthOff + CmdCondensedOff + CmdPitch10);
}

void StampaRigaEdEspelli(Banco& banco) {
    // The form feed ejects the card, so another one must be requested before printing again.
    InviaComando(banco, " " + Repeat("H", 53) + Cr + CmdFormFeed);
}

}  // namespace

void ProvaCartoncino(Banco& banco) {
    const OpenLink link(banco);
    InviaComando(banco, CmdReset + CmdCondensedOff + CmdPitch10);
    AlignDocument(banco, 29);
    InviaConXonXoff(banco, CmdLineSpacing6);

    ChiediCartoncino(banco);
    StampaCertificato(banco);
    // The other printers go on from where the certificate ended.
    if (banco.AbsolutePositioning()) PosizionaRiga(banco, 7);
    StampaRigaEdEspelli(banco);

    for (int line : {16, 26}) {
        ChiediCartoncino(banco);
        // Without absolute positioning the rows are three lower in number: 13 and 23 instead of 16
        // and 26.
        PosizionaRiga(banco, banco.AbsolutePositioning() ? line : line - 3);
        StampaRigaEdEspelli(banco);
    }

    // Takes back the margin of this test, so that it does not shift the next one.
    InviaComando(banco, CmdLeftMargin(0));
    banco.Messag.Unload();
}

}  // namespace kt7krd
