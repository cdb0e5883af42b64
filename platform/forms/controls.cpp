/*
 * Draws the standard controls and turns keys and clicks into changes of their state. Paint reads
 * that state and shows the focus by colour and border. Buttons pass a key or click to their
 * handler, option buttons share one selection through their group, and the list box moves an index
 * over its lines. The text field leaves editing to a LineEditor and only shows its text and
 * position.
 */
#include "platform/forms/controls.h"

#include <algorithm>

#include "platform/host/key.h"

namespace platform {
namespace {

constexpr Colours kFocusColours{kWhite, kBlue};
constexpr int kLongestEntry = 255;

// The focus shows in the border too, so that it can be seen on a terminal without colours.
Border BorderFor(bool focused) {
    return focused ? Border::kDouble : Border::kSingle;
}

}  // namespace

PictureBox::PictureBox(Control& container, Rect place, Colours paint) : Control(&container, place) {
    colours = paint;
}

void PictureBox::Paint(const Canvas& canvas, bool /*focused*/) const {
    canvas.Fill(colours);
    canvas.DrawBorder(Border::kSingle, colours);
}

Label::Label(Control& container, Rect place, Bytes text, Colours paint, Style style)
    : Control(&container, place, std::move(text)), style_(style) {
    colours = paint;
}

void Label::Paint(const Canvas& canvas, bool /*focused*/) const {
    canvas.Fill(colours);
    if (style_ == kCentredInBorder) canvas.DrawBorder(Border::kSingle, colours);
    const Canvas inside = style_ == kCentredInBorder ? canvas.InsideBorder() : canvas;

    // Wrapping is done anew at each painting, so a changed caption or size needs no other step.
    const auto lines = Wrap(SplitLines(caption), inside.width());
    // Text that is too long loses its top, not its end: five lines in a height of 3 start at row
    // -2, and the first two are clipped.
    int row = std::min(0, inside.height() - static_cast<int>(lines.size()));
    for (const Bytes& line : lines) {
        if (style_ == kPlain)
            inside.Put(row++, 0, line, colours);
        else
            inside.PutCentred(row++, line, colours);
    }
}

Button::Button(Control& container, Rect place, Bytes text, int tab_order)
    : Control(&container, place, std::move(text), tab_order) {}

void Button::Paint(const Canvas& canvas, bool focused) const {
    const Colours paint = focused ? kFocusColours : Shade();
    canvas.Fill(paint);
    canvas.DrawBorder(BorderFor(focused), paint);
    canvas.PutCentred(canvas.height() / 2, caption, paint);
    // The cursor is hidden but still moved to the button that has the focus.
    if (focused) canvas.PlaceCursor(canvas.height() / 2, canvas.width() / 2, false);
}

bool Button::HandleKey(int key) {
    if (key != kEnter && key != kSpace) return false;
    // The handler is called without a test, so a button needs one before it can be used.
    on_click();
    return true;
}

void Button::HandleClick(Point /*where*/, bool /*second_click*/) {
    on_click();
}

OptionButton::OptionButton(OptionGroup& group, Control& container, Rect place, Bytes text,
                           int tab_order)
    : Control(&container, place, std::move(text), tab_order), group_(group) {}

bool OptionButton::Selected() const {
    // The group holds a single pointer, so selecting one button deselects the others.
    return group_.selected_ == this;
}

void OptionButton::Select() {
    group_.selected_ = this;
}

void OptionButton::Paint(const Canvas& canvas, bool focused) const {
    const Colours paint = focused ? kFocusColours : Shade();
    canvas.Fill(paint);
    // A ring, filled when selected. The longest caption leaves no room for brackets.
    canvas.Put(0, 0, (Selected() ? "\x0A " : "\x09 ") + caption, paint);
    if (focused) canvas.PlaceCursor(0, 0, true);
}

bool OptionButton::HandleKey(int key) {
    switch (key) {
        case kSpace: Select(); return true;
        case kDown:
        case kRight: group_.SelectNeighbour(*this, +1); return true;
        case kUp:
        case kLeft: group_.SelectNeighbour(*this, -1); return true;
        default: return false;
    }
}

void OptionButton::HandleClick(Point /*where*/, bool /*second_click*/) {
    Select();
}

OptionButton& OptionGroup::Add(Control& container, Rect place, Bytes text, int tab_order) {
    // The group owns the button; the container only notes its address.
    buttons_.emplace_back(new OptionButton(*this, container, place, std::move(text), tab_order));
    return *buttons_.back();
}

void OptionGroup::SelectNeighbour(const OptionButton& from, int step) {
    const auto count = std::ssize(buttons_);
    auto index =
        std::ranges::find(buttons_, &from, &std::unique_ptr<OptionButton>::get) - buttons_.begin();
    // Steps round the group past buttons that are hidden or disabled. Adding the count keeps the
    // index from going negative: from 0 of 3, a step of -1 gives 2. At least one button must be
    // usable, or the search would not end; it may come back to the one it started from.
    do {
        index = (index + step + count) % count;
    } while (!buttons_[index]->Usable());
    buttons_[index]->Select();
    // Focus moves along with the selection, so that the next arrow key starts from the new button.
    buttons_[index]->SetFocus();
}

ListBox::ListBox(Control& container, Rect place, int tab_order, Colours paint)
    : Control(&container, place, "", tab_order) {
    colours = paint;
}

void ListBox::Clear() {
    lines_.clear();
    // -1 means that no line is selected, and Text then gives the empty text.
    ListIndex = -1;
}

Bytes ListBox::Text() const {
    return ListIndex >= 0 && ListIndex < Count() ? lines_[ListIndex] : "";
}

int ListBox::FirstShown() const {
    return std::max(0, ListIndex) / Rows() * Rows();
}

void ListBox::Paint(const Canvas& canvas, bool focused) const {
    canvas.Fill(colours);
    canvas.DrawBorder(BorderFor(focused), colours);
    const Canvas inside = canvas.InsideBorder();
    // The loop runs to the end of the list; lines below the last row are clipped.
    for (int index = FirstShown(); index < Count(); ++index) {
        const bool selected = index == ListIndex;
        inside.Put(index - FirstShown(), 0,
                   PadRight((selected ? "\x10" : " ") + lines_[index], inside.width()),
                   selected ? colours.Reversed() : colours);
    }
    if (focused) inside.PlaceCursor(ListIndex - FirstShown(), 0, false);
}

bool ListBox::HandleKey(int key) {
    int index = ListIndex;
    switch (key) {
        case kUp:
        case kLeft: --index; break;
        case kDown:
        case kRight: ++index; break;
        case kPageUp: index -= Rows(); break;
        case kPageDown: index += Rows(); break;
        case kHome: index = 0; break;
        // One past the end, which the limit below brings back to the last line.
        case kEnd: index = Count(); break;
        default: return false;
    }
    // The upper limit is applied last, so an empty list gives -1. std::clamp would not do, as its
    // bounds must not cross.
    ListIndex = std::min(std::max(index, 0), Count() - 1);
    return true;
}

void ListBox::HandleClick(Point where, bool second_click) {
    const int index = FirstShown() + where.row - 1;
    if (!Rect{1, 1, Rows(), bounds.width - 2}.Holds(where) || index >= Count()) return;
    // The index is set before the double click is reported, so its handler finds the clicked line
    // selected.
    ListIndex = index;
    if (second_click && on_double_click) on_double_click();
}

TextField::TextField(Control& container, Rect place, Bytes offered, int tab_order)
    : Control(&container, place, "", tab_order), editor_(kLongestEntry, std::move(offered)) {}

void TextField::Paint(const Canvas& canvas, bool focused) const {
    canvas.DrawBorder(BorderFor(focused), colours);
    const Canvas inside = canvas.InsideBorder();
    // Scrolls just far enough to keep the cursor in the last column: with 42 columns inside,
    // position 41 scrolls by 0 and position 42 by 1.
    const int scrolled = std::max(0, editor_.position() - inside.width() + 1);
    // An offered text keeps the focus colours until the first edit, as a sign that typing will
    // replace it.
    inside.Put(0, -scrolled, editor_.text(), editor_.offering() ? kFocusColours : colours);
    if (focused) inside.PlaceCursor(0, editor_.position() - scrolled, true);
}

}  // namespace platform
