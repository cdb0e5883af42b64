/*
 * Reads a marker sheet on the Dorn printer and stores pass or fail in EsitiProve, from which the
 * multicopy report prints its marker line. Pending input is drained before the read command, and
 * the sheet is ejected before the reply is judged.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/forms/boxes.h"
#include "platform/text/numbers.h"

namespace kt7krd {

using namespace platform;

namespace {

// The four bytes that are judged, then the value of every byte.
Bytes Diagnostica(const Bytes& reply) {
    // Needs at least four bytes; the caller passes only replies of full length.
    Bytes text = reply.substr(reply.size() - 4);
    for (char byte : reply) text += SignedDecimal(Code(byte));
    return text;
}

}  // namespace

void ProvaMarker(Banco& banco) {
    if (!banco.IsDorn()) return;
    const OpenLink link(banco);
    // Cleared at the start, so an abandoned run cannot leave an earlier pass behind.
    banco.EsitiProve = {};
    InviaComando(banco, CmdReset + CmdCondensedOff + CmdPitch10);
    InviaConXonXoff(banco, CmdLineSpacing6);
    AttendiDocumento(banco, " POSIZIONA IL FOGLIO MARKER ");
    ShowProgress(banco, " Prova MARKER in corso ");

    LeggiRisposta(banco, kQuietTime);
    const Bytes reply = InviaELeggi(banco, CmdMarkerRead, kMarkerReplyLength);
    InviaComando(banco, CmdFormFeed);

    banco.EsitiProve[kMarkerResult] = MarkerReadCorrectly(reply);
    if (banco.EsitiProve[kMarkerResult]) return;
    MessageBox(banco.desktop, "Errore Lettura Marker");
    if (reply.size() == kMarkerReplyLength) RawMessageBox(banco.desktop, Diagnostica(reply));
}

}  // namespace kt7krd
