// Feeds arbitrary bytes to whatever reads from outside. The tests call it with seeded bytes, and
// libFuzzer with its own.
#pragma once

#include "platform/text/bytes.h"

namespace support {

constexpr int kReaderCount = 10;

// The first byte chooses the reader. A fault shows as a sanitizer report or an exception, and an
// endless wait as the fake host's time limit.
void FeedArbitraryInput(platform::BytesView input);

}  // namespace support
