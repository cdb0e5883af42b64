// The operator's terminal, drawn through ncursesw.
//
// Every change made to the terminal is undone by the destructor, by Release, and by a crash.
#pragma once

#include <termios.h>

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/host/clock.h"
#include "platform/host/key_parser.h"

struct screen;  // ncurses' SCREEN

namespace platform {

class Terminal {
public:
    // Throws std::runtime_error when there is no terminal that can hold a screen.
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    // Hand the terminal to another program, and take it back.
    void Release();
    void Acquire();
    // While released: leaves the text on the terminal in view until a key is pressed.
    void ShowAndPause(const std::string& text);

    void Draw(const Screen& screen);
    void Resized();
    void Beep();
    void Sound(int hertz);

    // Moves the keys that are complete into the queue. Throws Terminated when the terminal is gone.
    void ReadKeys(bool readable, Instant now, std::deque<Key>& keys);
    void DropHeldEscapes();
    // When ReadKeys must be called again even if no input comes.
    Instant KeyDeadline() const { return key_deadline_; }

private:
    void DropSecondClick();
    void SlideViewTo(Point point);
    void DrawCell(Point at, const Cell& cell);
    int ColourPair(int text, int background);

    ::screen* curses_ = nullptr;
    termios found_mode_{};
    bool unicode_ = false;
    bool held_ = false;
    std::optional<Screen> drawn_;
    Point view_;  // the screen cell in the terminal's top left corner
    std::map<std::pair<int, int>, int> colour_pairs_;
    KeyParser parser_;
    Instant key_deadline_ = kNever;
    std::optional<Instant> clicked_at_;  // when the last input was a click
};

}  // namespace platform
