/*
 * Enters each control in its container and passes down the root, which keeps the focus for the
 * whole tree.
 */
#include "platform/forms/control.h"

namespace platform {

Control::Control(Control* container, Rect place, Bytes text, int tab_order)
    : bounds(place),
      caption(std::move(text)),
      container_(container),
      root_(container != nullptr ? container->root_ : this),
      tab_order_(tab_order) {
    // Only the address is kept, so the control must not move.
    if (container != nullptr) container->contents_.push_back(this);
}

bool Control::Usable() const {
    return visible && enabled && (container_ == nullptr || container_->Usable());
}

Colours Control::Shade() const {
    return enabled ? colours : Colours{kDarkGrey, colours.background};
}

}  // namespace platform
