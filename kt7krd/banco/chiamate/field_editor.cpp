/*
 * Edits one line of text in place on the console, and plays a short falling signal. EditaCampo
 * reads keys in a loop and hands each to a Field, which changes the text and cursor or refuses the
 * key, and a refusal beeps. The text is redrawn before each key.
 */
#include "kt7krd/banco/chiamate/field_editor.h"

#include <algorithm>

namespace kt7krd {

using namespace platform;

namespace {

struct Field {
    Bytes& text;
    int length;
    int mode;
    int p = 1;  // the cursor's place in the text, from 1

    bool WithinText() const { return p <= Length(text); }
    // Stops at the last cell, so further typing replaces the character there: "abcd" typed into 3
    // cells leaves "abd".
    void Advance() { p = std::min(p + 1, std::max(length, 1)); }

    // False when the key is refused.
    bool Apply(int key) {
        switch (key) {
            case kHome: p = 1; return true;
            case kEnd: p = std::max(Length(text), 1); return true;
            case kBackspace:
                // The cursor can stand beyond the end of the text. The cap then makes erase remove
                // nothing, where a larger position would throw.
                if (p > 1) text.erase(std::min(--p - 1, Length(text)), 1);
                return true;
            case kLeft:
                if (p == 1) return false;
                --p;
                return true;
            case kRight:
            case kDelete:
                if (!WithinText()) return false;
                if (key == kDelete) text.erase(p - 1, 1);
                Advance();
                return true;
            case kInsert:
                if (!WithinText() || Length(text) >= length) return false;
                text.insert(p - 1, " ");
                return true;
            case kMouseClick: return true;
            default: return Type(key);
        }
    }

    bool Type(int key) {
        const bool admitted = mode == 0 || mode == 2 ? key <= 'z' : key >= '0' && key <= '>';
        if (!admitted || p > length) return false;
        if (WithinText())
            text[p - 1] = static_cast<char>(key);
        else
            text += static_cast<char>(key);
        Advance();
        return true;
    }
};

}  // namespace

void EditaCampo(Console& console, Bytes& text, int length, int mode) {
    const int row = console.Row();
    const int column = console.Column();
    const auto draw = [&](int p) {
        console.Locate(row, column);
        console.Print(PadRight(text, length));
        console.Locate(row, column + p - 1);
    };
    console.SetColours({kGrey, kBlack});
    // Trailing blanks go first, so that End and the limits of cursor movement follow the last
    // visible character.
    text.resize(TrimRight(text).size());

    Field field{text, length, mode};
    console.ShowCursor(true);
    while (true) {
        draw(field.p);
        const int key = console.ReadKey().code;
        // All three keys finish the edit alike, and the caller is not told which it was. There is
        // no way to cancel, as the text has been changed directly.
        if (key == kEnter || key == kUp || key == kDown) break;
        if (!field.Apply(key)) console.Beep();
    }
    console.ShowCursor(false);
    console.Locate(Screen::kRows, 1);
    console.Print(Blanks(Screen::kColumns - 1));
    // Blanking the bottom row moved the cursor away, so this also returns it to the start of the
    // field.
    draw(1);
}

void SuonaSegnale(Console& console) {
    for (int hertz : {987, 783, 659, 523}) console.PlayTone(hertz, kTick);
}

}  // namespace kt7krd
