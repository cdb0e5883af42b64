/*
 * Keeps a line of text and an insertion point, and changes them key by key. The position stays
 * between 0 and the text's length, so that erasing and inserting are always in range.
 */
#include "platform/console/line_editor.h"

#include <algorithm>

#include "platform/host/key.h"

namespace platform {

LineEditor::LineEditor(int capacity, Bytes offered)
    : capacity_(capacity),
      text_(std::move(offered)),
      position_(Length(text_)),
      offering_(!text_.empty()) {}

bool LineEditor::Apply(int key) {
    const bool character = key >= kSpace && key < kExtendedKey;
    // Backspace is not among these keys: it keeps the offered text and takes off its last
    // character.
    if (offering_ && (character || key == kDelete)) *this = LineEditor(capacity_);

    switch (key) {
        case kLeft: position_ = std::max(position_ - 1, 0); break;
        case kRight: position_ = std::min(position_ + 1, Length(text_)); break;
        case kHome: position_ = 0; break;
        case kEnd: position_ = Length(text_); break;
        case kDelete: text_.erase(position_, 1); break;
        case kBackspace:
            if (position_ > 0) text_.erase(--position_, 1);
            break;
        default:
            if (!character) return false;
            // In a full line the character is dropped, yet the key still counts as used.
            if (Length(text_) < capacity_) text_.insert(position_++, 1, static_cast<char>(key));
    }
    offering_ = false;
    return true;
}

}  // namespace platform
