#include "platform/text/bytes.h"

#include <algorithm>

namespace platform {

Bytes Chr(std::initializer_list<int> values) {
    Bytes bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

Bytes LowHigh(std::size_t number) {
    return {static_cast<char>(number % 256), static_cast<char>(number / 256)};
}

std::size_t LowHighAt(BytesView bytes, std::size_t position) {
    return Code(bytes.at(position)) + std::size_t{256} * Code(bytes.at(position + 1));
}

Bytes Repeat(BytesView text, int times) {
    Bytes repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

Bytes Blanks(int count) {
    return Repeat(" ", count);
}

Bytes PadRight(BytesView text, std::size_t length) {
    Bytes padded(text);
    padded.resize(std::max(length, text.size()), ' ');
    return padded;
}

int Length(BytesView text) {
    return static_cast<int>(text.size());
}

bool Contains(BytesView text, BytesView part) {
    return text.find(part) != BytesView::npos;
}

Bytes UpperCase(BytesView text) {
    Bytes upper(text);
    for (char& byte : upper)
        if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
    return upper;
}

BytesView TrimLeft(BytesView text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

BytesView TrimRight(BytesView text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::vector<Bytes> Split(BytesView text, char separator) {
    std::vector<Bytes> pieces(1);
    for (char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

BytesView FirstLine(BytesView text) {
    return text.substr(0, text.find_first_of("\r\n\x1A"));
}

}  // namespace platform
