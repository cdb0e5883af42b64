/*
 * Prints three cards: a certificate with a row of H at station 1, then the row alone at station 2
 * and again at station 1, each at its own depth. Every card is awaited before anything is printed
 * on it, and ends with a form feed. If AttendiStazione returns false, the remaining cards are
 * dropped.
 */
#include "qvd8316/banco/moduli.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

// LF before CR is deliberate: the printed card must not change.
void StampaCertificato(Banco& banco) {
    InviaSuLinea(banco, CmdDocumentStart);
    InviaSuLinea(banco, CmdPitch10 + CmdCondensed + CmdDoubleWidthOn +
                            "  KT7 QVD8316  TEST CART - PRINT LAY-OUT TEST" + CmdDoubleWidthOff +
                            Lf + Cr);
    InviaSuLinea(banco,
                 CmdPitch10 + "  THIS CART CERTIFIES THAT THE PRINTER HAS BEEN ADJUSTED" + Lf + Cr);
    InviaSuLinea(banco, "   WITH THE SPECIFICAL LAYOUT FOR NORMAL=6.94 +/- 0.3 mm" + Lf + Cr);
    InviaSuLinea(banco, "          TECNICAL LEVEL 00 PRINTER SERIAL N." + CrLf + Lf);
}

// One blank and 53 H make a row 54 columns wide.
void StampaRigaEdEspelli(Banco& banco) {
    InviaSuLinea(banco, " " + Repeat("H", 53) + Cr + CmdFormFeed);
}

}  // namespace

void TestCartoncino(Banco& banco) {
    const Bytes prompt = "Introdurre cartoncino ";
    InviaSuLinea(banco, CmdSetUpSheet);
    if (!AttendiStazione(banco, prompt, 1)) return;
    StampaCertificato(banco);
    StampaRigaEdEspelli(banco);

    // The pairs are station and line feeds before the row: 14 at station 2, 24 at station 1. The
    // first must name std::pair, since the compiler cannot deduce the list's type from bare
    // braces.
    for (const auto& [station, lines] : {std::pair{2, 14}, {1, 24}}) {
        if (!AttendiStazione(banco, prompt, station)) return;
        InviaSuLinea(banco, Repeat(Lf, lines));
        StampaRigaEdEspelli(banco);
    }
}

}  // namespace qvd8316
