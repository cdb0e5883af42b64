// What every control has in common. Controls are members of their form's class, and enter
// themselves in their container when they are constructed.
#pragma once

#include <functional>
#include <vector>

#include "platform/forms/canvas.h"

namespace platform {

inline constexpr Colours kBlackOnGrey{kBlack, kGrey};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Rect bounds;  // within the container's border
    Bytes caption;
    Colours colours = kBlackOnGrey;
    bool visible = true;
    bool enabled = true;
    // The KeyPress event. It sees a key first, and returns true to keep it from the control's own
    // handling, so that one key press acts once.
    std::function<bool(int key)> on_key_press;

    void SetFocus() { root_->focus_ = this; }

    // Visible and enabled, and so are its containers.
    bool Usable() const;

protected:
    static constexpr int kNoTabStop = -1;

    Control(Control* container, Rect place, Bytes text = "", int tab_order = kNoTabStop);

    // `focused` is true only while the control's form is the active one.
    virtual void Paint(const Canvas& canvas, bool focused) const = 0;
    // Tells whether the control used the key.
    virtual bool HandleKey(int /*key*/) { return false; }
    virtual void HandleClick(Point /*where*/, bool /*second_click*/) {}

    // The control's colours, dimmed when it is disabled.
    Colours Shade() const;

private:
    friend class Form;

    Control* container_;
    Control* root_;
    std::vector<Control*> contents_;
    int tab_order_;
    Control* focus_ = nullptr;  // kept by the root
};

}  // namespace platform
