/*
 * Prints three equal text blocks on a multicopy form, with the verdicts of the stripe reads
 * between them in a full run. Those come from EsitiLettura and EsitiCampione, so tests 6 and 7
 * must run before this one.
 */
#include "platform/text/numbers.h"
#include "qvd8316/banco/moduli.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

// The text line is 77 characters long, the same as the dashes. The ending lets the caller add
// paper feed after the last line.
void StampaBlocco(Banco& banco, const Bytes& ending = CrLf) {
    const Bytes dashes = Repeat("-", 77);
    InviaSuLinea(banco, dashes + CrLf);
    InviaSuLinea(
        banco,
        "ABCDEFGHILMNOPQRSTUVWXYZ1234567890!#$%&'()_=-~^:*@{[}]?<>,.;ABCDEFGHILMNOPQRS" + CrLf);
    InviaSuLinea(banco, dashes + ending);
}

// Without the magnetic unit the reads were skipped and their entries are still false. Checking the
// unit first keeps them from being printed as ERRATA.
Bytes Verdetto(const Banco& banco, bool good) {
    if (!banco.MagneticoPresente) return "NON ESEGUITA";
    return good ? "OK" : "ERRATA";
}

}  // namespace

void TestMulticopia(Banco& banco, bool ProvaCompleta) {
    // Three lines with or without the results, so that the blocks never move.
    const auto results = [&](const Bytes& label, const Esiti& esiti) {
        if (ProvaCompleta) {
            for (int n = 1; n <= 3; ++n)
                InviaSuLinea(banco, SignedDecimal(n) + label + Verdetto(banco, esiti[n]) + CrLf);
        } else {
            // Three line feeds stand in for the three verdict lines. With the 24 below, the paper
            // moves 27 lines in both cases.
            InviaSuLinea(banco, Repeat(Lf, 3));
        }
        InviaSuLinea(banco, Repeat(Lf, 24));
    };

    InviaSuLinea(banco, CmdSetUpSheet);
    if (!AttendiStazione(banco, "Introdurre multicopia ", 1)) return;
    InviaSuLinea(banco, CmdDocumentStart);
    InviaSuLinea(banco, Lf);
    StampaBlocco(banco, CrLf + Lf);
    results("^ lettura magnetica ", banco.EsitiLettura);
    StampaBlocco(banco);
    results("^ lettura libretto campione ", banco.EsitiCampione);
    StampaBlocco(banco);
    InviaSuLinea(banco, CmdFormFeed);
}

}  // namespace qvd8316
