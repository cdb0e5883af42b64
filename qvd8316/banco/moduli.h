// What the procedures do with the link. A failure is put on the screen here, and the procedure
// goes on with its next step.
#pragma once

#include "qvd8316/banco/banco.h"
#include "qvd8316/banco/commands.h"

namespace qvd8316 {

// Opens the link on PortaCom and resets it. Only a port that cannot be opened is a failure: a
// printer that does not answer the reset is tested all the same.
Result ApriLinea(Banco& banco);
void ChiudiLinea(Banco& banco);

enum class ModoInvio { kPrintData = 1, kCommandWithReply = 2 };

// Sends the whole string, going on with the tail when the printer takes only a part. Returns the
// last transfer.
Transfer InviaSuLinea(Banco& banco, BytesView data, ModoInvio mode = ModoInvio::kPrintData);

// Sends the file `name`.BIN as print data. No procedure uses it at present.
void InviaFileBin(Banco& banco, const std::string& name);

// Both of these drop the keys typed before their prompt.

// Asks for a document and waits for the button of station 1 or 2. False when the wait was
// abandoned, by Esc or because a printer that timed out just before it still does not answer.
[[nodiscard]] bool AttendiStazione(Banco& banco, const Bytes& prompt, int Stazione);

// Asks for a passbook, waits for Enter, and prepares the stripe unit.
void AttendiLibrettoMagnetico(Banco& banco, BytesView prompt);

// Shows the stripe error that the status tells of, if any, until the operator presses Enter.
// True when there was one.
bool ControllaErroreMagnetico(Banco& banco, BytesView StatoComando);

}  // namespace qvd8316
