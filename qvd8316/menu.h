// The final test for the QVD 8316 edition: its settings and its menu loop.
#pragma once

#include "platform/host/host.h"

namespace qvd8316 {

// Runs until the operator chooses 99. Throws std::runtime_error, before anything is shown, when the
// file "porta" or the setting KT7_LINE cannot be used.
void MainCollaudo(platform::Host& host);

}  // namespace qvd8316
