// The steps that the passbook procedures share.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

// Asks until the answer begins with one of the letters, and returns that letter.
Bytes AskStitching(Banco& banco, BytesView prompt, BytesView letters);

// AlignDocument with the margin that puts a passbook of this width against the right side.
void AlignPassbook(Banco& banco, int width_mm);

// Clears the margin, ejects the passbook and leaves passbook mode.
void EndPassbookWork(Banco& banco);

// Each sends its command and collects the reply, which is empty when the printer stays silent.
void SetUpStripe(Banco& banco);
Bytes ReadStripe(Banco& banco);
Bytes WriteStripe(Banco& banco, BytesView data);

}  // namespace kt7krd
