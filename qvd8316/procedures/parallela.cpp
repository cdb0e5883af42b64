/*
 * Prints a fixed sample page on LPT1 once the operator has confirmed the sheet, with the link
 * closed from before the question until the print is over.
 */
#include "platform/forms/boxes.h"
#include "platform/ports/lpt1.h"
#include "qvd8316/banco/moduli.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

Bytes Pagina() {
    const Bytes sample =
        "ABCDEFGHIJKLMNOPQRSTUVXYZ01234567890abcdefghijklmopqrstuvxyz!\"#$%&'()_=~`@{[}";
    Bytes page = CrLf + CmdDoubleStrikeOn + CmdEmphasizedOn + CmdDoubleWidthOn;
    // Double width covers this title only; bold and double strike last through the next line.
    page += "   ** KT 7 doppia interfaccia **" + CmdDoubleWidthOff + CrLf + CrLf;
    page += "Stampa su porta parallela" + CrLf;
    page += CmdDoubleStrikeOff + CmdEmphasizedOff + CrLf;
    return page + Repeat(sample + CrLf, 20) + CmdFormFeed;
}

}  // namespace

void TestParallela(Banco& banco) {
    ChiudiLinea(banco);
    Desktop desktop(banco.console);
    try {
        if (FreshMessageBox(
                desktop, "TEST INTERFACCIA PARALLELA\r\nIntrodurre un foglio A4 e premere 'ENTER' ",
                Buttons::kOkCancel) == Answer::kOk)
            PrintOnLpt1(banco.pc, Pagina());
        // Reached after a print and after a cancel alike. A DeviceError thrown above jumps past it
        // to the message.
        ApriLinea(banco);
    } catch (const DeviceError&) {
        // An Enter pressed while the port was stalling must not dismiss the message unread.
        FreshMessageBox(desktop,
                        "Stampante non collegata, o in local, o senza interfaccia parallela");
    }
}

}  // namespace qvd8316
