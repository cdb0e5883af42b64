/*
 * Checks conversions that need no host: text to numbers, bytes to and from UTF-8, line settings,
 * and terminal input to keys. Tables pair an input with its expected result, so a new case is
 * usually a new row. The key parser keeps state between calls, and is therefore fed its input both
 * whole and in single bytes.
 */
#include <gtest/gtest.h>

#include "platform/host/key_parser.h"
#include "platform/host/line.h"
#include "platform/text/cp437.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

TEST(Numbers, TheValueOfATextIsThatOfItsLeadingDecimalNumber) {
    // Reading stops at the first character that does not fit, and an exponent without digits is
    // left out, so 2E is 2. Hexadecimal, NAN and INF, which strtod would take, give 0.
    const std::vector<std::pair<const char*, double>> cases{
        {"", 0},     {"x2", 0},   {"  3 X", 3}, {"2;cmd", 2}, {"-1", -1},    {"+4", 4},
        {".5", 0.5}, {"1,5", 1},  {"1E2", 100}, {"2E", 2},    {"0x10", 0},   {"NAN", 0},
        {"INF", 0},  {"-inf", 0}, {"--1", 0},   {".", 0},     {"1E-999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(NumericValue(text), value) << text;
}

TEST(Numbers, IntegersRoundHalvesToEvenAndFitSixteenBits) {
    // A number out of range gives no value and not a wrapped one: 65537 would otherwise become 1.
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"0.5", 0},         {"1.5", 2},       {"2.5", 2},    {"9.5", 10},   {"99.4", 99},
        {"-32768", -32768}, {"32767", 32767}, {"32768", {}}, {"65537", {}}, {"1E999", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(IntegerValue(text), value) << text;
}

TEST(CodePage, NoByteIsAControlAndPrintableOnesComeBack) {
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        EXPECT_TRUE(Glyph(byte) >= 0xA0 || (Glyph(byte) >= 0x20 && Glyph(byte) < 0x7F)) << code;
        EXPECT_TRUE(AsciiLookalike(byte) >= ' ' && AsciiLookalike(byte) <= '~') << code;
        if (code >= 0x20 && code != 0x7F && code != 0xFF) {
            EXPECT_EQ(FromUtf8(ToUtf8({&byte, 1})), Bytes(1, byte));
        }
    }
    EXPECT_EQ(ToUtf8("\x18\x19\x1B\x85\x9D\xC4\xE1\xFE"), "↑↓←à¥─ß■");
    // The arrow is what byte 18 is shown as, but it is not turned back into a control byte. Each
    // character gives one question mark, however many UTF-8 bytes it has.
    EXPECT_EQ(FromUtf8("€↑"), "??");
}

TEST(LineSettings, OnlyWellFormedSettingsAreTaken) {
    EXPECT_EQ(LineSettings::Parse("19200,e,7,2"), (LineSettings{19200, Parity::kEven, 7, 2}));
    for (const char* bad : {"", "9600", "9601,N,8,1", "9600,X,8,1", "9600,,8,1", "9600,N,9,1",
                            "9600,N,8,3", "9600,N,8,1,"})
        EXPECT_FALSE(LineSettings::Parse(bad)) << bad;
}

TEST(KeyParser, GivesTheSameKeysWholeAndByteByByte) {
    // Mouse reports count from 1 and keys from 0, so column 10, row 5 gives {4, 9}. The older form
    // adds 32: * is 10 and % is 5. Releases and the wheel give no key.
    const std::vector<std::pair<std::string, std::vector<Key>>> cases{
        {"a\r\n\n\x7F", {{'a'}, {kEnter}, {kEnter}, {kBackspace}}},
        {"\x1B[A\x1BOB\x1B[Z\x1B[1~\x1BOF\x1B[3~\x1B[6~",
         {{kUp}, {kDown}, {kShiftTab}, {kHome}, {kEnd}, {kDelete}, {kPageDown}}},
        {"\x1B", {{kEscape}}},
        {"\x1B\x1B", {{kEscape}, {kEscape}}},
        {"\x1B\x1B\x1B", {{kEscape}, {kEscape}, {kEscape}}},
        // With Alt.
        {"\x1Bi\x1B\x7F\x1B\x1B[B\x1B\x1BOA\x1Bà\x1B\r\nz", {{'z'}}},
        // Keys that mean nothing here must not leak an Esc.
        {"\x1B[15;5~\x1B[[A\x1BOP", {{kExtendedKey}, {kExtendedKey}, {kExtendedKey}}},
        {"\x1B[12", {}},
        {"à€\xFFz", {{0x85}, {'z'}}},
        {"\x1B[<0;10;5M\x1B[<0;10;5m\x1B[<64;1;1M", {{kMouseClick, {4, 9}}}},
        {"\x1B[M *%\x1B[M#*%", {{kMouseClick, {4, 9}}}},
    };
    for (const auto& [input, expected] : cases) {
        for (std::size_t piece : {input.size(), std::size_t{1}}) {
            KeyParser parser;
            std::vector<Key> keys;
            for (std::size_t at = 0; at < input.size(); at += piece)
                for (const Key& key : parser.Feed(input.substr(at, piece))) keys.push_back(key);
            // A lone Esc may be the start of a sequence, so it is held back until the parser is
            // told that nothing more comes.
            for (const Key& key : parser.Expire()) keys.push_back(key);
            EXPECT_EQ(keys, expected) << ToUtf8(input);
        }
    }
}

}  // namespace
}  // namespace platform
