// What the operator does at the keyboard or with the mouse.
#pragma once

#include "platform/host/clock.h"
#include "platform/host/screen.h"

namespace platform {

// Below kExtendedKey a key code is a code page 437 character; from there on it is kExtendedKey plus
// the PC's scan code.
enum KeyCode : int {
    kBackspace = 8,
    kTab = 9,
    kEnter = 13,
    kEscape = 27,
    kSpace = 32,

    kExtendedKey = 256,  // on its own: a special key that the programs do not tell apart
    kShiftTab = kExtendedKey + 15,
    kHome = kExtendedKey + 71,
    kUp = kExtendedKey + 72,
    kPageUp = kExtendedKey + 73,
    kLeft = kExtendedKey + 75,
    kRight = kExtendedKey + 77,
    kEnd = kExtendedKey + 79,
    kDown = kExtendedKey + 80,
    kPageDown = kExtendedKey + 81,
    kInsert = kExtendedKey + 82,
    kDelete = kExtendedKey + 83,

    kMouseClick = 512,
};

inline constexpr Duration kDoubleClickTime = std::chrono::milliseconds(500);

struct Key {
    int code = 0;
    Point where{};  // of a kMouseClick

    bool operator==(const Key&) const = default;
};

}  // namespace platform
