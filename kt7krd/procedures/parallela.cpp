/*
 * Prints a test page through the parallel port. The serial port is closed first, and the program
 * restarts afterwards unless the parallel port failed.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/procedures/procedures.h"
#include "kt7krd/procedures/samples.h"
#include "platform/forms/boxes.h"
#include "platform/ports/lpt1.h"

namespace kt7krd {

using namespace platform;

namespace {

Bytes Pagina(const Banco& banco) {
    const Bytes printer = banco.IsDorn() ? "DORN 736" : "KT 7 KRD";
    Bytes page = CrLf + CmdDoubleStrikeOn + CmdDoubleWidthOn;
    page += "   ** " + printer + " -  doppia interfaccia **" + CmdDoubleWidthOff + CrLf + CrLf;
    page += "Stampa su porta parallela" + CrLf;
    page += CmdDoubleStrikeOff + CmdBoldOff + CrLf;
    // The page is complete before printing starts: heading, 20 sample lines and a form feed that
    // ejects the sheet.
    return page + Repeat(kMixedSample + CrLf, 20) + CmdFormFeed;
}

}  // namespace

void ProvaParallela(Banco& banco) {
    ChiudiPortaSeriale(banco);
    const Answer answer = FreshMessageBox(
        banco.desktop, "TEST INTERFACCIA PARALLELA\r\nIntrodurre un foglio A4 e premere 'ENTER' ",
        Buttons::kOkCancel);
    try {
        // Cancel skips the printing but still reaches the restart below.
        if (answer == Answer::kOk) PrintOnLpt1(banco.pc, Pagina(banco));
    } catch (const DeviceError&) {
        // An Enter pressed while the port was stalling must not dismiss the message unread.
        FreshMessageBox(banco.desktop,
                        "Stampante non collegata, o in local, o senza interfaccia parallela");
        return;
    }
    RiavviaProgramma();
}

}  // namespace kt7krd
