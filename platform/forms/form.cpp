#include "platform/forms/form.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr Colours kTitleColours{kWhite, kBlue};

// A hand may slip into the next cell between two clicks.
bool Near(Point a, Point b) {
    return std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 2;
}

}  // namespace

void Desktop::Run() {
    while (!shown_.empty()) HandleNextEvent();
}

void Desktop::RunModal(Form& form) {
    form.Show();
    while (form.Shown()) HandleNextEvent();
    Paint();
}

void Desktop::Refresh() {
    Paint();
    console_.host().Present();
}

void Desktop::Paint() {
    Screen& screen = console_.host().screen;
    screen = backdrop_;
    for (const Form* form : shown_) form->PaintAll(Canvas(screen), form == shown_.back());
}

void Desktop::HandleNextEvent() {
    Paint();
    const Key key = console_.ReadKey();
    Form& active = *shown_.back();
    if (key.code != kMouseClick) {
        second_click_limit_ = {};
        active.DispatchKey(key.code);
        return;
    }
    const Instant now = console_.host().Now();
    const bool soon = now < second_click_limit_;
    // The second half of a double-click is not meant for what the first half has brought up.
    if (soon && forms_changed_ && Near(key.where, last_click_)) return;

    const bool second_click = soon && !forms_changed_ && key.where.row == last_click_.row;
    last_click_ = key.where;
    second_click_limit_ = now + kDoubleClickTime;
    forms_changed_ = false;
    active.DispatchClick(active, key.where, second_click);
}

Form::Form(Desktop& desktop, Rect place, Bytes text, Colours paint)
    : Control(nullptr, place, std::move(text)), desktop_(desktop) {
    colours = paint;
}

void Form::Show() {
    if (!std::exchange(loaded_, true)) OnLoad();
    Hide();
    desktop_.shown_.push_back(this);
    if (focus_ == nullptr) MoveFocus(+1);
}

void Form::Hide() {
    std::erase(desktop_.shown_, this);
    desktop_.forms_changed_ = true;
}

void Form::Unload() {
    Hide();
    loaded_ = false;
    focus_ = nullptr;
    OnUnload();
}

bool Form::Shown() const {
    return std::ranges::find(desktop_.shown_, this) != desktop_.shown_.end();
}

void Form::CollectTabStops(const Control& container, std::vector<Control*>& stops) {
    for (Control* control : container.contents_) {
        if (control->tab_order_ != kNoTabStop && control->Usable()) stops.push_back(control);
        CollectTabStops(*control, stops);
    }
}

void Form::MoveFocus(int step) {
    std::vector<Control*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty()) return;
    std::ranges::sort(stops, {}, [&](const Control* stop) { return stop->tab_order_ * step; });
    const auto present = std::ranges::find(stops, focus_);
    focus_ = stops.end() - present > 1 ? present[1] : stops.front();
}

void Form::DispatchKey(int key) {
    if (Control* focused = focus_; focused != nullptr && focused->Usable()) {
        if (focused->on_key_press && focused->on_key_press(key)) return;
        if (focused->HandleKey(key)) return;
    }
    if (key == kTab || key == kShiftTab)
        MoveFocus(key == kTab ? +1 : -1);
    else if (on_key_press)
        on_key_press(key);
}

// `where` is measured in the space that holds the control.
void Form::DispatchClick(Control& control, Point where, bool second_click) {
    if (!control.Usable() || !control.bounds.Holds(where)) return;
    const Point own{where.row - control.bounds.top, where.column - control.bounds.left};
    if (control.tab_order_ != kNoTabStop) {
        control.SetFocus();
        control.HandleClick(own, second_click);
    }
    for (Control* inner : control.contents_)
        DispatchClick(*inner, {own.row - 1, own.column - 1}, second_click);
}

void Form::Paint(const Canvas& canvas, bool active) const {
    canvas.Fill(colours);
    canvas.DrawBorder(Border::kSingle, active ? desktop_.active_border.value_or(colours) : colours);
    if (!caption.empty()) canvas.PutCentred(0, " " + caption + " ", kTitleColours);
}

void Form::PaintAll(const Canvas& screen, bool active) const {
    if (casts_shadow_)
        screen.Within({bounds.top + 1, bounds.left + 2, bounds.height, bounds.width}).Darken();
    const Canvas canvas = screen.Within(bounds);
    // Until a focused control claims the cursor, a short terminal shows the form's middle.
    if (active) canvas.PlaceCursor(bounds.height / 2, bounds.width / 2, false);
    Paint(canvas, active);
    PaintContents(*this, canvas, active);
}

void Form::PaintContents(const Control& container, const Canvas& canvas, bool active) const {
    for (const Control* control : container.contents_) {
        if (!control->visible) continue;
        const Canvas own = canvas.InsideBorder().Within(control->bounds);
        control->Paint(own, active && control == focus_ && control->Usable());
        PaintContents(*control, own, active);
    }
}

}  // namespace platform
