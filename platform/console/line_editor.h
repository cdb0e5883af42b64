// The editing of one line of text, shared by the line input and the input box.
#pragma once

#include "platform/text/bytes.h"

namespace platform {

class LineEditor {
public:
    // The first character typed replaces the offered text; an editing key keeps it, to work on it.
    explicit LineEditor(int capacity, Bytes offered = "");

    // Tells whether the key was an editing key or a character.
    bool Apply(int key);

    const Bytes& text() const { return text_; }
    int position() const { return position_; }
    bool offering() const { return offering_; }

private:
    int capacity_;
    Bytes text_;
    int position_;
    bool offering_;
};

}  // namespace platform
