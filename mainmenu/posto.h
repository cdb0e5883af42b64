// The operator's work station, and the file "Posto" that keeps it between runs.
#pragma once

#include "platform/forms/form.h"

namespace mainmenu {

// Asks until the answer is a station, and stores it. A station is always one word, since the test
// programs find the edition by its place behind it.
void ScegliPosto(platform::Desktop& desktop, platform::Bytes& PostoLavoro);

}  // namespace mainmenu
