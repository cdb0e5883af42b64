// Asking for documents and moving down them, for printers of both kinds.
#pragma once

#include "kt7krd/banco/banco.h"
#include "kt7krd/printer/replies.h"

namespace kt7krd {

// Goes to a line of 1/6 inch. Under absolute positioning that is counted from the top of the
// document, under line-feed positioning from the present line.
void PosizionaRiga(Banco& banco, int line);

// Asks the operator for the next document, and returns when it is in.
void AttendiDocumento(Banco& banco, const Bytes& prompt);

// Polls until the printer sends this report, or the operator abandons.
void AwaitReport(Banco& banco, Report report);

// Sends the left margin when documents are laid against the right side.
void AlignDocument(Banco& banco, int margin);
// That side, as the prompts name it.
Bytes AlignedSide(const Banco& banco);
// The same for sheets, cards and forms, whose prompts name no side on a DORN 736.
Bytes LatoInserimento(const Banco& banco);

// Puts a progress text on the panel's second line.
void ShowProgress(Banco& banco, const Bytes& text);

}  // namespace kt7krd
