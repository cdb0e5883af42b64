// The text screen, the keyboard and the speaker. Rows and columns count from 1 here.
// Every byte printed is a glyph, and the screen never scrolls.
#pragma once

#include <optional>

#include "platform/pc/pc.h"

namespace platform {

class Console {
public:
    explicit Console(Pc& pc) : pc_(pc) {}

    Host& host() const { return pc_.host(); }

    void Cls();
    void Locate(int row, int column);
    int Row() const { return host().screen.cursor.row + 1; }
    int Column() const { return host().screen.cursor.column + 1; }
    void ShowCursor(bool visible) { host().screen.cursor_visible = visible; }
    void SetColours(Colours colours) { colours_ = colours; }
    // Runs on into the next row; what would pass the end of the screen is lost.
    void Print(BytesView text);

    // Waits for a key or a click.
    Key ReadKey();
    // Drops the keys typed so far, up to the first Esc, and tells whether there was one.
    bool TakeEscape();
    // Drops all that has been typed so far.
    void DropKeys();
    // Shows the prompt at the cursor and reads a line within the rest of the row.
    Bytes LineInput(BytesView prompt);

    void Beep() { host().Beep(); }
    void PlayTone(int hertz, Duration length);

private:
    Pc& pc_;
    Colours colours_;
};

}  // namespace platform
