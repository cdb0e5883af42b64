/*
 * Prints one page of numbered samples in draft and letter quality at three pitches, on continuous
 * paper. The operator is first led through loading it; then the line spacing, a double-width
 * title, the samples, a ruler line and a form feed go out, and a last box tells how to tear the
 * sheet off. The link object stays in scope through both boxes.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

using namespace platform;

namespace {

void StampaCampioni(Banco& banco) {
    const auto line = [&](int indent, const Bytes& text) {
        InviaConXonXoff(banco, Blanks(indent) + text + CrLf);
    };
    // Sample 2 takes the pitch in force on entry, since none is sent before it.
    InviaConXonXoff(banco, CmdDraft);
    line(25, "2-DRAFT 10 CPI " + Repeat("A", 9));
    InviaConXonXoff(banco, CmdPitch12);
    line(70, "3-DRAFT 12 CPI " + Repeat("B", 7));
    InviaConXonXoff(banco, CmdPitch10 + CmdCondensed);
    line(43, "4-DRAFT 17.1 CPI " + Repeat("C", 11));

    // Condensed print lasts until it is switched off, so it goes off here, ahead of a sample
    // labelled 10 CPI.
    InviaConXonXoff(banco, CmdCondensedOff + CmdPitch10);
    InviaComando(banco, CmdLetterQuality);
    line(16, "5-LQ 10 CPI " + Repeat("D", 39));
    InviaConXonXoff(banco, CmdPitch12);
    line(0, "6-LQ 12 CPI FFFF");
    line(57, "7-" + Repeat("G", 18));
    InviaConXonXoff(banco, CmdPitch10 + CmdCondensed);
    line(29, "8-LQ 17.1 " + Repeat("H", 21));

    InviaConXonXoff(banco, CmdCondensedOff + CmdPitch10);
    InviaConXonXoff(banco, CmdDraft);
    line(29, "9-" + Repeat("M", 29) + "1");
    // 17 blanks, a label of 3, 50 X and the closing 1 make 71 columns.
    line(17, "10-" + Repeat("X", 50) + "1");
    line(0, "11-" + Repeat("a", 22));
    line(0, "12-" + Repeat("k", 22));
    line(57, "13-" + Repeat("K", 13));
    line(57, "14-" + Repeat("Y", 13));
}

}  // namespace

void ProvaSprocket(Banco& banco) {
    const OpenLink link(banco);
    InviaConXonXoff(banco, Cr + Repeat(Lf, 5));
    FreshMessageBox(banco.desktop,
                    " 1 - Quando 'INSERT PAPER' lampeggia premere 'LOCAL'\r\n"
                    " 2 - Quando 'READY' si spegne  premere 'LOAD-PARK'\r\n"
                    " 3 - Quando 'READY' lampeggia e 'INSERT PAPER' si spegne premere 'LOCAL'\r\n");

    InviaComando(banco, CmdLineSpacing6);
    InviaComando(banco, CmdDoubleWidthOn + Cr);
    InviaConXonXoff(banco, "  MIRALDA DORN 736 - STAMPA SU SPROCKET" + CrLf);
    InviaComando(banco, CmdDoubleWidthOff + Cr);
    StampaCampioni(banco);
    // Eight runs of ten digits make a ruler of 80 columns, to count positions against.
    InviaConXonXoff(banco, Repeat("1234567890", 8) + CrLf + Lf);
    InviaConXonXoff(banco, CmdFormFeed);

    MessageBox(banco.desktop,
               "Al termine della stampa :\r\n"
               "   1 - Premere 'LOCAL' e 'TEAR OFF'\r\n"
               "   2 - Strappare il foglio\r\n"
               "   3 - Premere 'LOAD-PARK' attendere riposizionamento tabulato\r\n"
               "   4 - Premere 'LOCAL'\r\n");
}

}  // namespace kt7krd
