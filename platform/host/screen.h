// The 80 by 25 text screen, as the PC's video memory holds it. Rows and columns count from 0.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The 16-colour text palette.
enum Colour : std::uint8_t {
    kBlack,
    kBlue,
    kGreen,
    kCyan,
    kRed,
    kMagenta,
    kBrown,
    kGrey,
    kDarkGrey,
    kLightBlue,
    kLightGreen,
    kLightCyan,
    kLightRed,
    kLightMagenta,
    kYellow,
    kWhite,
};

struct Colours {
    Colour text = kGrey;
    Colour background = kBlack;

    Colours Reversed() const { return {background, text}; }
    bool operator==(const Colours&) const = default;
};

struct Cell {
    char byte = ' ';
    Colours colours;
};

struct Point {
    int row = 0;
    int column = 0;

    bool operator==(const Point&) const = default;
};

struct Screen {
    static constexpr int kRows = 25;
    static constexpr int kColumns = 80;

    std::array<std::array<Cell, kColumns>, kRows> cells;
    // A terminal too small for the screen keeps this point in view, even while it is hidden.
    Point cursor;
    bool cursor_visible = false;

    bool operator==(const Screen& other) const;
};

}  // namespace platform
