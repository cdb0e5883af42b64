// Numbers read from text and written as text. Nothing here depends on the locale.
#pragma once

#include <optional>

#include "platform/text/bytes.h"

namespace platform {

// The value of the decimal number that the text begins with (after any blanks), else 0.
double NumericValue(BytesView text);

// The numeric value rounded to the nearest integer, halves to the even neighbour; nothing when
// that does not fit 16 signed bits.
std::optional<int> IntegerValue(BytesView text);

// The decimal digits behind a sign position: " 5", "-5".
Bytes SignedDecimal(int number);

}  // namespace platform
