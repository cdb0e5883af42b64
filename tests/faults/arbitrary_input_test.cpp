/*
 * Builds seeded random inputs, mixed with words that the readers know, and expects no exception
 * from any reader.
 */
#include "tests/faults/arbitrary_input.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/hex.h"

namespace support {
namespace {

TEST(ArbitraryInput, NeitherCrashesNorHangsAnyReader) {
    // Purely random bytes would seldom get past a reader's first check.
    const std::vector<platform::Bytes> words{
        B("«1B 5B 63 09 00»"),
        B("«1B 5B 63 04 00»"),
        B("«1B»}r"),
        B("«1B»Z"),
        B("«1B»r%"),
        B("r«02»="),
        "1;0\"",
        "2;0\"",
        "1!",
        "0!",
        ";",
        "\"",
        "1#",
        "\x13",
        "\x11",
        "QVD",
        " ",
        "9E9",
        "\r",
        "\t",
        "\x1B[<0;",
    };
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 dice(7);
    for (int round = 0; round < 300 * kReaderCount; ++round) {
        // The readers take turns, 300 rounds each: round 13 goes to reader 3.
        platform::Bytes input = platform::Chr({round % kReaderCount});
        // Up to 299 items, about a quarter of them words and the others single random bytes.
        for (auto left = dice() % 300; left > 0; --left)
            input += dice() % 4 == 0 ? words[dice() % words.size()]
                                     : platform::Bytes(1, static_cast<char>(dice()));
        ASSERT_NO_THROW(FeedArbitraryInput(input)) << "round " << round;
    }
}

}  // namespace
}  // namespace support
