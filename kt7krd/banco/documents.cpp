/*
 * Hides the difference between printers that position absolutely and those moved by line feeds,
 * for procedures that ask for documents and move down them. The first kind is polled for reports;
 * for the second the operator confirms with a key.
 */
#include "kt7krd/banco/documents.h"

#include "kt7krd/banco/chiamate/link.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

void PosizionaRiga(Banco& banco, int line) {
    constexpr int kUnitsPerLine = 30;
    InviaComando(banco, banco.AbsolutePositioning() ? CmdVerticalPosition(kUnitsPerLine * line)
                                                    : platform::Repeat(Lf, line));
}

void AttendiDocumento(Banco& banco, const Bytes& prompt) {
    if (!banco.AbsolutePositioning()) {
        FreshMessageBox(banco.desktop, prompt + " e premi 'ENTER'");
        return;
    }
    InviaComando(banco, CmdFormFeed);
    banco.Messag.LabMess.caption = prompt;
    AwaitReport(banco, Report::kInserted);
}

void AwaitReport(Banco& banco, Report report) {
    using namespace std::chrono_literals;
    const bool of_document = report == Report::kInserted || report == Report::kEjected;
    const OperatorWait wait(banco);
    // Each pass reads until the line is quiet. The loop has no limit of its own: the OperatorWait
    // above lets Esc end it by throwing.
    while (!HoldsReport(LeggiRisposta(banco, of_document ? 1000ms : 500ms), report)) {
    }
}

void AlignDocument(Banco& banco, int margin) {
    if (banco.aligned_right) InviaComando(banco, CmdLeftMargin(margin));
}

Bytes AlignedSide(const Banco& banco) {
    return banco.aligned_right ? "A DESTRA" : "A SINISTRA";
}

Bytes LatoInserimento(const Banco& banco) {
    return banco.IsDorn() ? "" : AlignedSide(banco);
}

void ShowProgress(Banco& banco, const Bytes& text) {
    banco.Messag.LabMess.caption = CrLf + text;
}

}  // namespace kt7krd
