// Code page 437 and Unicode. Every one of the 256 codes has a glyph, so that a byte from a printer
// can never reach a terminal as a control character.
#pragma once

#include <optional>

#include "platform/text/bytes.h"

namespace platform {

char32_t Glyph(char byte);

// The nearest printable ASCII character, for terminals that cannot show the glyph.
char AsciiLookalike(char byte);

// The printable code for a character, if the code page has one.
std::optional<char> FromUnicode(char32_t character);

std::string ToUtf8(BytesView text);

// For showing paths and the system's messages: what has no code becomes "?".
Bytes FromUtf8(std::string_view utf8);

struct Utf8Character {
    char32_t character;  // U+FFFD for malformed input
    std::size_t length;
};

// The first character, or nothing while it is incomplete.
std::optional<Utf8Character> DecodeUtf8(std::string_view utf8);

}  // namespace platform
