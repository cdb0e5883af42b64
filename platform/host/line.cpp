#include "platform/host/line.h"

#include <algorithm>
#include <array>

namespace platform {

std::optional<LineSettings> LineSettings::Parse(BytesView text) {
    constexpr std::array kSpeeds{300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    const auto fields = Split(UpperCase(text), ',');
    if (fields.size() != 4) return std::nullopt;

    const auto choice = [](const Bytes& field, BytesView letters) {
        const std::size_t index = field.size() == 1 ? letters.find(field) : BytesView::npos;
        return index == BytesView::npos ? -1 : static_cast<int>(index);
    };
    const auto* speed =
        std::ranges::find(kSpeeds, fields[0], [](int s) { return std::to_string(s); });
    const int parity = choice(fields[1], "NOEMS");
    const int data = choice(fields[2], "5678");
    const int stop = choice(fields[3], "12");
    if (speed == kSpeeds.end() || parity < 0 || data < 0 || stop < 0) return std::nullopt;
    return LineSettings{*speed, static_cast<Parity>(parity), 5 + data, 1 + stop};
}

Duration LineSettings::ByteTime() const {
    const int bits = 1 + data_bits + (parity == Parity::kNone ? 0 : 1) + stop_bits;
    return Duration(std::chrono::seconds(bits)) / speed;
}

}  // namespace platform
