#include "platform/text/cp437.h"

#include <bit>

namespace platform {
namespace {

// The codes 00 to 1F, then 7F, then 80 to FF. The two blank codes, 00 and FF, show as a blank.
constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr std::string_view kLookalikes =
    " @@*****#o#mfdd*><|!PS_|^v><L-^v"
    "^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>###|++++++#+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8oen=+><()/~o..vn2# ";
static_assert(kGlyphs.size() == 161 && kLookalikes.size() == 161);

constexpr bool IsPrintableAscii(char32_t code) {
    return code >= 0x20 && code < 0x7F;
}

constexpr std::size_t TableIndex(char byte) {
    return Code(byte) < 0x20 ? Code(byte) : Code(byte) - 0x7F + 0x20;
}

}  // namespace

char32_t Glyph(char byte) {
    return IsPrintableAscii(Code(byte)) ? Code(byte) : kGlyphs[TableIndex(byte)];
}

char AsciiLookalike(char byte) {
    return IsPrintableAscii(Code(byte)) ? byte : kLookalikes[TableIndex(byte)];
}

std::optional<char> FromUnicode(char32_t character) {
    if (IsPrintableAscii(character)) return static_cast<char>(character);
    const std::size_t index = kGlyphs.find(character, TableIndex('\x80'));
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(index - 0x20 + 0x7F);
}

std::string ToUtf8(BytesView text) {
    std::string utf8;
    for (char byte : text) {
        const int glyph = static_cast<int>(Glyph(byte));
        if (glyph < 0x80)
            utf8 += Chr({glyph});
        else if (glyph < 0x800)
            utf8 += Chr({0xC0 | glyph >> 6, 0x80 | (glyph & 0x3F)});
        else
            utf8 += Chr({0xE0 | glyph >> 12, 0x80 | (glyph >> 6 & 0x3F), 0x80 | (glyph & 0x3F)});
    }
    return utf8;
}

std::optional<Utf8Character> DecodeUtf8(std::string_view utf8) {
    constexpr char32_t kMalformed = U'\uFFFD';
    if (utf8.empty()) return std::nullopt;
    const std::size_t length = std::countl_one(Code(utf8[0]));
    if (length == 0) return Utf8Character{Code(utf8[0]), 1};
    if (length == 1 || length > 4) return Utf8Character{kMalformed, 1};

    char32_t character = Code(utf8[0]) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == utf8.size()) return std::nullopt;
        if (std::countl_one(Code(utf8[i])) != 1) return Utf8Character{kMalformed, i};
        character = character << 6 | (Code(utf8[i]) & 0x3F);
    }
    return Utf8Character{character < 0x80 ? kMalformed : character, length};
}

Bytes FromUtf8(std::string_view utf8) {
    Bytes text;
    while (const auto next = DecodeUtf8(utf8)) {
        text += FromUnicode(next->character).value_or('?');
        utf8.remove_prefix(next->length);
    }
    return text;
}

}  // namespace platform
