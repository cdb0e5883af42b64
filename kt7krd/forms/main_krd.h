// The final test for the printers that speak the plain command language, from its main form on.
#pragma once

#include "platform/host/host.h"

namespace kt7krd {

// The command line is the station and, for most printers, an edition or a model: "2",
// "2 QVD 7148", "2 DORN 736".
void Run(platform::Host& host, platform::BytesView command_line);

}  // namespace kt7krd
