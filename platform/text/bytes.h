// Text as the programs hold it: code page 437 bytes, any of which may be 00.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::string;
using BytesView = std::string_view;

// The value of a byte, 0 to 255, whatever the signedness of char.
constexpr std::uint8_t Code(char byte) {
    return static_cast<std::uint8_t>(byte);
}

// The bytes with these values (the low 8 bits of each).
Bytes Chr(std::initializer_list<int> values);

// A 16-bit number as two bytes, low byte first, and back.
Bytes LowHigh(std::size_t number);
std::size_t LowHighAt(BytesView bytes, std::size_t position);

Bytes Repeat(BytesView text, int times);
Bytes Blanks(int count);
Bytes PadRight(BytesView text, std::size_t length);
int Length(BytesView text);
bool Contains(BytesView text, BytesView part);

// Only a to z change: code page 437 has no capitals for most accented letters.
Bytes UpperCase(BytesView text);
BytesView TrimLeft(BytesView text);
BytesView TrimRight(BytesView text);

// The pieces between the separators, empty ones included.
std::vector<Bytes> Split(BytesView text, char separator);

// What stands before the first line end or DOS end-of-file mark.
BytesView FirstLine(BytesView text);

}  // namespace platform
