// The launcher: the list of printer editions, and the start of the program that tests each.
#pragma once

#include "platform/host/host.h"

namespace mainmenu {

void Run(platform::Host& host);

}  // namespace mainmenu
