// A field editor and a signal that work straight on the console, outside the forms. No test of the
// list uses them at present.
#pragma once

#include "platform/console/console.h"

namespace kt7krd {

// Edits `text` in a field of `length` cells at the cursor, typing over what is there. Modes 0 and
// 2 admit the characters up to "z", any other mode only "0" to ">".
void EditaCampo(platform::Console& console, platform::Bytes& text, int length, int mode);

void SuonaSegnale(platform::Console& console);

}  // namespace kt7krd
