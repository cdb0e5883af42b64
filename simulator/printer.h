// What the stand-in printers have in common. They do no I/O and read no clock, so that they can be
// cabled to a pseudo-terminal or to a test alike.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host/clock.h"
#include "platform/text/bytes.h"

namespace simulator {

using platform::Bytes;
using platform::BytesView;
using platform::Instant;

// How long the simulated operator takes over each prompt: long enough for a person to read it.
inline constexpr platform::Duration kOperatorPause = std::chrono::milliseconds(1500);

// The far end of a cable.
class Printer {
public:
    virtual ~Printer() = default;

    virtual void Receive(BytesView bytes, Instant now) = 0;
    // What the printer has to say by now.
    virtual Bytes Transmit(Instant now) = 0;
    // When it will have something to say without being spoken to.
    virtual Instant NextTransmit() const { return platform::kNever; }
};

// What comes out of the printers.
struct Tray {
    std::vector<std::string> pages;  // as SVG
    std::set<std::string> unknown_commands;
};

}  // namespace simulator
