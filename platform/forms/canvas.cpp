/*
 * Paints into the screen's cells through rectangles that nest. Each canvas has an area, which
 * gives the origin and size, and a clip, which is what its parents leave visible of it. Within
 * derives a smaller canvas from a larger one, and the painting methods turn local positions into
 * screen cells and keep to the clip. Two helpers below break text into lines that fit.
 */
#include "platform/forms/canvas.h"

#include <algorithm>

namespace platform {
namespace {

Rect Intersect(Rect a, Rect b) {
    const int top = std::max(a.top, b.top);
    const int left = std::max(a.left, b.left);
    // Rectangles that do not meet give a negative size: rows 0 to 4 and rows 8 to 9 give a height
    // of 5 - 8 = -3. The users of the clip must treat that as empty.
    return {top, left, std::min(a.top + a.height, b.top + b.height) - top,
            std::min(a.left + a.width, b.left + b.width) - left};
}

struct BorderGlyphs {
    char horizontal, vertical, top_left, top_right, bottom_left, bottom_right;
};

constexpr BorderGlyphs kSingleGlyphs{'\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9'};
constexpr BorderGlyphs kDoubleGlyphs{'\xCD', '\xBA', '\xC9', '\xBB', '\xC8', '\xBC'};

}  // namespace

Canvas::Canvas(Screen& screen)
    : screen_(&screen), area_{0, 0, Screen::kRows, Screen::kColumns}, clip_(area_) {}

Canvas Canvas::Within(Rect part) const {
    Canvas inner = *this;
    inner.area_ = {area_.top + part.top, area_.left + part.left, part.height, part.width};
    // The area keeps its full size even where it is cut off, so centring and borders do not shift.
    inner.clip_ = Intersect(clip_, inner.area_);
    return inner;
}

void Canvas::Fill(Colours colours, char byte) const {
    // Without this an empty clip could point at a column beyond the row.
    if (clip_.width <= 0) return;
    for (int row = clip_.top; row < clip_.top + clip_.height; ++row)
        std::fill_n(&screen_->cells[row][clip_.left], clip_.width, Cell{byte, colours});
}

void Canvas::Put(int row, int column, BytesView text, Colours colours) const {
    Point at{area_.top + row, area_.left + column};
    for (char byte : text) {
        if (clip_.Holds(at)) screen_->cells[at.row][at.column] = {byte, colours};
        // The column advances for clipped characters too, so text may begin left of the area:
        // ABCDE at column -2 shows CDE from column 0.
        ++at.column;
    }
}

void Canvas::PutCentred(int row, BytesView text, Colours colours) const {
    // Text wider than the area starts at column 0 and loses its end.
    Put(row, std::max(0, (width() - Length(text)) / 2), text, colours);
}

void Canvas::DrawBorder(Border border, Colours colours) const {
    const BorderGlyphs& glyphs = border == Border::kDouble ? kDoubleGlyphs : kSingleGlyphs;
    const Bytes edge(std::max(0, width() - 2), glyphs.horizontal);
    for (int column : {0, width() - 1})
        Within({0, column, height(), 1}).Fill(colours, glyphs.vertical);
    // The corners go over the ends of the sides drawn just before.
    Put(0, 0, glyphs.top_left + edge + glyphs.top_right, colours);
    Put(height() - 1, 0, glyphs.bottom_left + edge + glyphs.bottom_right, colours);
}

void Canvas::Darken() const {
    for (int row = clip_.top; row < clip_.top + clip_.height; ++row)
        for (int column = clip_.left; column < clip_.left + clip_.width; ++column)
            screen_->cells[row][column].colours = {kDarkGrey, kBlack};
}

void Canvas::PlaceCursor(int row, int column, bool visible) const {
    screen_->cursor = {std::clamp(area_.top + row, 0, Screen::kRows - 1),
                       std::clamp(area_.left + column, 0, Screen::kColumns - 1)};
    screen_->cursor_visible = visible;
}

std::vector<Bytes> SplitLines(BytesView text) {
    std::vector<Bytes> lines;
    while (!text.empty()) {
        // Without a line end left, the rest of the text is the last line.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        if (text.starts_with('\r')) text.remove_prefix(1);
        // CR and LF are taken as a pair only in this order, so CR LF LF between two words gives
        // one empty line.
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<Bytes> Wrap(const std::vector<Bytes>& lines, int width) {
    std::vector<Bytes> wrapped;
    for (BytesView line : lines) {
        // Blanks at the end do not force a break. The width must be at least 1, or the loop would
        // not advance.
        while (Length(TrimRight(line)) > width) {
            // The search includes the position just past the width, so ABCD EF at width 4 breaks
            // into ABCD and EF. A blank at position 0 is passed over, as it would give an empty
            // line.
            const std::size_t blank = line.rfind(' ', width);
            const bool at_blank = blank != BytesView::npos && blank > 0;
            wrapped.emplace_back(line.substr(0, at_blank ? blank : width));
            line.remove_prefix(at_blank ? blank + 1 : width);
        }
        wrapped.emplace_back(line.substr(0, width));
    }
    return wrapped;
}

}  // namespace platform
