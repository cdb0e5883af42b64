// Turns a terminal's input bytes into keys. It does no I/O and knows no clock.
//
// Every escape sequence is taken whole, known or not. A parser that knew only its own terminal's
// keys would hand on the ESC of any other sequence as the Esc key, which quits or abandons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/key.h"

namespace platform {

class KeyParser {
public:
    std::vector<Key> Feed(std::string_view input);

    // An ESC is held until more input, or the lack of it, tells whether it is the Esc key. So are
    // two, which may begin an arrow with Alt.
    bool HoldsOnlyEscapes() const { return pending_ == "\x1B" || pending_ == "\x1B\x1B"; }
    bool HoldsInput() const { return !pending_.empty(); }

    // No more input came: an ESC with nothing else is the Esc key, and any other fragment is
    // dropped.
    std::vector<Key> Expire();

private:
    std::string pending_;
    bool after_return_ = false;
};

}  // namespace platform
