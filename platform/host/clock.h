// Time on the monotonic clock, so that no wait is upset by midnight or a change of the date.
#pragma once

#include <chrono>

namespace platform {

using Duration = std::chrono::steady_clock::duration;
using Instant = std::chrono::steady_clock::time_point;

inline constexpr Instant kNever = Instant::max();

}  // namespace platform
