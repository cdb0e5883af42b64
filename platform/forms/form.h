// Forms, and the desktop that shows them and hands them the operator's keys and clicks.
//
// The form shown last is the active one and gets all input. Changes to forms reach the screen when
// the desktop next waits for the operator, or after Paint.
#pragma once

#include <optional>

#include "platform/console/console.h"
#include "platform/forms/control.h"

namespace platform {

class Form;

class Desktop {
public:
    // What is on the screen now stays behind the forms.
    explicit Desktop(Console& console) : console_(console), backdrop_(console.host().screen) {}

    Console& console() const { return console_; }

    // The event loop: runs until no form is shown any more.
    void Run();
    // Shows the form and runs the event loop until that form has gone.
    void RunModal(Form& form);
    // Paints the forms, to be seen at the next wait. Refresh also shows them at once.
    void Paint();
    void Refresh();

    // When set, the colours of the active window's border.
    std::optional<Colours> active_border;

private:
    friend class Form;

    void HandleNextEvent();

    Console& console_;
    Screen backdrop_;
    std::vector<Form*> shown_;  // back to front
    Point last_click_;
    Instant second_click_limit_;
    bool forms_changed_ = false;  // since the last click
};

class Form : public Control {
public:
    static constexpr Rect kMaximised{0, 0, Screen::kRows, Screen::kColumns};

    Form(Desktop& desktop, Rect place, Bytes text = "", Colours paint = kBlackOnGrey);
    ~Form() override { Hide(); }

    // Loads the form if it is not loaded, and makes it the active one.
    void Show();
    // A hidden form keeps its state.
    void Hide();
    void Unload();
    bool Shown() const;

    // Moves the focus along the tab order: +1 forward, -1 back.
    void MoveFocus(int step);

protected:
    virtual void OnLoad() {}
    // Where a form puts back what it holds at design time.
    virtual void OnUnload() {}

    void Paint(const Canvas& canvas, bool active) const override;

    Desktop& desktop_;
    bool casts_shadow_ = false;

private:
    friend class Desktop;

    void PaintContents(const Control& container, const Canvas& canvas, bool active) const;
    void PaintAll(const Canvas& screen, bool active) const;
    void DispatchKey(int key);
    void DispatchClick(Control& control, Point where, bool second_click);
    static void CollectTabStops(const Control& container, std::vector<Control*>& stops);

    bool loaded_ = false;
};

}  // namespace platform
