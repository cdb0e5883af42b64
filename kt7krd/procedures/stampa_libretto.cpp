/*
 * Prints sample lines on a passbook at several heights, in the layout for a vertical or a
 * horizontal stitching. The operator chooses the stitching first, since giving up must leave
 * before the printer is reset. Either layout then asks for the passbook anew before each line,
 * because each line ends in a form feed.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/banco/passbooks.h"
#include "kt7krd/procedures/procedures.h"

namespace kt7krd {

namespace {

void ChiediLibretto(Banco& banco) {
    AttendiDocumento(banco,
                     " POSIZIONA IL LIBRETTO " + AlignedSide(banco) + " (Stampa su libretto)");
}

void StampaCucituraVerticale(Banco& banco) {
    AlignPassbook(banco, 160);
    InviaComando(banco, CmdTabStops({2, 32}));
    for (int line : {7, 12, 18, 24, 30, 36}) {
        ChiediLibretto(banco);
        PosizionaRiga(banco, banco.AbsolutePositioning() ? line : line - 3);
        InviaComando(banco, Tab + "XXXXXXXXX  HHHH  5.000.000" + Tab +
                                "1.000.000  XXXXXXXXXXXX  HH" + Cr + CmdFormFeed);
    }
    // The stops set above would otherwise stay in force after this layout.
    InviaComando(banco, CmdTabStops({}));
}

// This layout goes to absolute heights on every printer, also on those moved with line feeds.
void StampaCucituraOrizzontale(Banco& banco) {
    AlignPassbook(banco, 166);
    for (int height : {210, 570, 690, 1140}) {
        ChiediLibretto(banco);
        InviaComando(banco, CmdVerticalPosition(height));
        InviaComando(banco, "   XXXXXXXXX  HHHH  5.000.000    1.000.000    XXXXXXXXXXXXX  HH" + Cr +
                                CmdFormFeed);
    }
}

}  // namespace

void ProvaStampaLibretto(Banco& banco) {
    const OpenLink link(banco);
    const Bytes Cucitura =
        AskStitching(banco, "Impostare il tipo di Cucitura (V/H o A per abbandonare)", "VHA");
    if (Cucitura == "A") {
        banco.AbbandonoProva = true;
        return;
    }

    banco.Messag.ShowEmpty();
    // The reset goes first, so that it cannot undo the passbook mode set after it.
    InviaComando(banco, CmdReset);
    if (banco.AbsolutePositioning()) InviaComando(banco, CmdPassbookModeOn);
    if (Cucitura == "V")
        StampaCucituraVerticale(banco);
    else
        StampaCucituraOrizzontale(banco);
    EndPassbookWork(banco);
}

}  // namespace kt7krd
