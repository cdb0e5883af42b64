#include "platform/host/screen.h"

#include <cstring>
#include <type_traits>

namespace platform {

// Every wait asks whether the screen has changed, and the link waits once per byte.
bool Screen::operator==(const Screen& other) const {
    static_assert(std::has_unique_object_representations_v<Cell>);
    return cursor == other.cursor && cursor_visible == other.cursor_visible &&
           std::memcmp(cells.data(), other.cells.data(), sizeof cells) == 0;
}

}  // namespace platform
