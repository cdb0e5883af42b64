/*
 * Writes text straight into the host's screen cells and takes keys from the host's queue. Position
 * is kept in the host's cursor, counted from 0 there and from 1 here, so movement goes through
 * Locate, which converts and clamps. Waiting for keys is left to Pc.
 */
#include "platform/console/console.h"

#include <algorithm>

#include "platform/console/line_editor.h"

namespace platform {

void Console::Cls() {
    for (auto& row : host().screen.cells) row.fill({' ', colours_});
    Locate(1, 1);
}

void Console::Locate(int row, int column) {
    host().screen.cursor = {std::clamp(row, 1, Screen::kRows) - 1,
                            std::clamp(column, 1, Screen::kColumns) - 1};
}

void Console::Print(BytesView text) {
    Screen& screen = host().screen;
    for (char byte : text) {
        screen.cells[screen.cursor.row][screen.cursor.column] = {byte, colours_};
        // The cursor moves on after each glyph; in the last cell of the screen it stays put and
        // the rest is dropped.
        if (Column() < Screen::kColumns)
            Locate(Row(), Column() + 1);
        else if (Row() < Screen::kRows)
            Locate(Row() + 1, 1);
        else
            return;
    }
}

Key Console::ReadKey() {
    auto& keys = host().keys;
    while (keys.empty()) pc_.Wait();
    const Key key = keys.front();
    keys.pop_front();
    return key;
}

bool Console::TakeEscape() {
    // Keys typed after the Esc stay in the queue for the next reader.
    while (!host().keys.empty())
        if (ReadKey().code == kEscape) return true;
    return false;
}

void Console::DropKeys() {
    pc_.Wait(host().Now());
    host().DropKeys();
}

Bytes Console::LineInput(BytesView prompt) {
    Print(prompt);
    const int row = Row();
    const int column = Column();
    // One cell fewer than the row has left, so that the cursor still fits behind a full line.
    const int room = Screen::kColumns - column;

    LineEditor editor(room);
    ShowCursor(true);
    for (int key = ReadKey().code; key != kEnter; key = ReadKey().code) {
        // Esc empties the line and reading goes on; only Enter ends it.
        if (key == kEscape) editor = LineEditor(room);
        editor.Apply(key);
        Locate(row, column);
        // The padding wipes out characters that were just deleted.
        Print(PadRight(editor.text(), room));
        Locate(row, column + editor.position());
    }
    ShowCursor(false);
    return editor.text();
}

void Console::PlayTone(int hertz, Duration length) {
    // The wait may end early, so the loop checks the clock until the full length has passed.
    const Instant end = host().Now() + length;
    host().Sound(hertz);
    while (host().Now() < end) pc_.Wait(end);
    host().Sound(0);
}

}  // namespace platform
