// The test bench that every procedure works at: the screen, the link, and the state they share.
#pragma once

#include <array>

#include "platform/console/console.h"
#include "qvd8316/link/protocol.h"

namespace qvd8316 {

// Element n tells whether reading n was good; element 0 is not used.
using Esiti = std::array<bool, 11>;

struct Banco {
    Banco(platform::Host& host, const platform::LineSettings& settings)
        : pc(host), link(pc, settings) {}

    platform::Pc pc;
    platform::Console console{pc};
    Protocol link;
    int PortaCom = 0;
    bool timed_out = false;  // the latest string did, be it the CR of a station wait

    // These last for one cycle of the menu.
    Esiti EsitiLettura{};
    Esiti EsitiCampione{};
    bool MagneticoPresente = true;
    bool link_failed = false;
};

}  // namespace qvd8316
