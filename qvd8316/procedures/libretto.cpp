/*
 * Prints the same row on five passbooks, each at a greater depth.
 */
#include "qvd8316/banco/moduli.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

void TestLibretto(Banco& banco) {
    InviaSuLinea(banco, CmdSetUpPassbook);
    for (int lines : {7, 12, 18, 24, 30}) {
        // A passbook that is not obtained costs only its own depth; the loop goes on to the next.
        if (!AttendiStazione(banco, "Introdurre libretto ", 1)) continue;
        InviaSuLinea(banco, CmdDocumentStart);
        InviaSuLinea(banco, Repeat(Lf, lines));
        InviaSuLinea(banco, " XXXXXXXXX  HHHH  5.000.000" + Cr);
        // The CR before this left the paper still, so both parts share a row: the first ends in
        // column 27, this one starts in column 34.
        InviaSuLinea(banco, Blanks(33) + "1.000.000  XXXXXXXXXXXX  H" + Cr + CmdFormFeed);
    }
}

}  // namespace qvd8316
