// A rectangle of the screen to paint on, with its own origin. What falls outside it is clipped.
#pragma once

#include <vector>

#include "platform/host/screen.h"
#include "platform/text/bytes.h"

namespace platform {

struct Rect {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;

    bool Holds(Point point) const {
        return point.row >= top && point.row < top + height && point.column >= left &&
               point.column < left + width;
    }
};

enum class Border { kSingle, kDouble };

class Canvas {
public:
    explicit Canvas(Screen& screen);

    int height() const { return area_.height; }
    int width() const { return area_.width; }

    Canvas Within(Rect part) const;
    Canvas InsideBorder() const { return Within({1, 1, height() - 2, width() - 2}); }

    void Fill(Colours colours, char byte = ' ') const;
    void Put(int row, int column, BytesView text, Colours colours) const;
    void PutCentred(int row, BytesView text, Colours colours) const;
    void DrawBorder(Border border, Colours colours) const;
    // Darkens what is there, as a shadow does.
    void Darken() const;
    void PlaceCursor(int row, int column, bool visible) const;

private:
    Screen* screen_;
    Rect area_;
    Rect clip_;
};

// The lines of a text: CR LF, or either alone, ends a line. Empty lines at the end are left out.
std::vector<Bytes> SplitLines(BytesView text);

// Breaks the lines that are wider than `width`, at a blank where there is one.
std::vector<Bytes> Wrap(const std::vector<Bytes>& lines, int width);

}  // namespace platform
