#include "platform/text/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

double NumericValue(BytesView text) {
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // from_chars would also take "NAN", "INF" and a second sign.
    if (text.find_first_of("0123456789.") != 0) return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const BytesView number = text.substr(0, end - text.data());
        const bool tiny =
            Contains(number, "-") || number.find_first_not_of('0') == number.find('.');
        value = tiny ? 0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

std::optional<int> IntegerValue(BytesView text) {
    const double rounded = std::nearbyint(NumericValue(text));
    if (rounded < INT16_MIN || rounded > INT16_MAX) return std::nullopt;
    return static_cast<int>(rounded);
}

Bytes SignedDecimal(int number) {
    Bytes text = std::to_string(number);
    if (number >= 0) text.insert(text.begin(), ' ');
    return text;
}

}  // namespace platform
