// Expected bytes, written the way a printer's manual gives them.
#pragma once

#include "platform/text/bytes.h"

namespace support {

// Text with runs of hexadecimal bytes in it: B("«1B 45»bold«0D 0A»").
inline platform::Bytes B(std::string_view text) {
    constexpr std::string_view kOpen = "«";
    constexpr std::string_view kClose = "»";
    platform::Bytes bytes;
    for (std::size_t open = 0; (open = text.find(kOpen)) != std::string_view::npos;) {
        const std::size_t close = text.find(kClose, open);
        bytes += text.substr(0, open);
        const auto run = text.substr(open + kOpen.size(), close - open - kOpen.size());
        for (const auto& digits : platform::Split(run, ' '))
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
        text.remove_prefix(close + kClose.size());
    }
    return bytes.append(text);
}

}  // namespace support
