/*
 * Feeds literal printer replies to the parsing functions and compares what they return, with no
 * printer or dialogue involved. The first tests cover reports and status sequences, the others the
 * stripe unit's replies to a write, a read and an error. Well-formed replies stand beside near
 * misses, so a parser that grows looser or stricter fails on a named row.
 */
#include "kt7krd/printer/replies.h"

#include <gtest/gtest.h>

#include "kt7krd/printer/stripe.h"
#include "tests/support/hex.h"

namespace kt7krd {
namespace {

using support::B;

TEST(Replies, OnlyTheFirstQuoteOrExclamationMarkCounts) {
    using enum Report;
    // The digit that counts stands just before the first quote or exclamation mark. In `1;"1;0"`
    // the first quote follows a semicolon, so the complete report after it is ignored. For leaving
    // local, a missing digit (`[!t`) counts like a 0.
    const std::vector<std::tuple<Bytes, Report, bool>> cases{
        {"1;0\"", kInserted, true},       {"xx2;0\"s", kInserted, false},
        {"xx2;0\"s", kEjected, true},     {"1;\"1;0\"", kInserted, false},
        {"2;0\"1;0\"", kInserted, false}, {"", kInserted, false},
        {"1!", kInLocal, true},           {"!1!", kInLocal, false},
        {"0!1!", kInLocal, false},        {"[0!t", kOutOfLocal, true},
        {"[!t", kOutOfLocal, true},       {"[1!t", kOutOfLocal, false},
    };
    for (const auto& [reply, report, holds] : cases)
        EXPECT_EQ(HoldsReport(reply, report), holds) << reply;
}

TEST(Replies, StatusSequences) {
    // The cut starts at the escape that introduces the last `r` and takes the rest with it. An
    // earlier sequence survives, and a reply without an `r` stays whole.
    EXPECT_EQ(WithoutStatusSequence(B("abc«1B»}r@«1B»Z")), "abc");
    EXPECT_EQ(WithoutStatusSequence(B("a«1B»}r1«1B»r2")), B("a«1B»}r1"));
    EXPECT_EQ(WithoutStatusSequence(B("abc«1B»Z")), B("abc«1B»Z"));
    // Only bits 1 to 4 decide: 0x16, 0x17 and 0xF6 all mean a missing document, 0x1E does not.
    for (int status = 0; status < 256; ++status)
        EXPECT_EQ(DocumentMissing("}r" + platform::Chr({status})), (status & 0x1E) == 0x16);
    // With no status byte after `}r` the answer is false.
    EXPECT_FALSE(DocumentMissing("}r"));
    // Two characters give just eight digits, equal to the bits of 'A' (0x41, 01000001) read from
    // the lowest up.
    EXPECT_EQ(ConvertiInBinario("AB"), "10000010");
}

TEST(Stripe, AWriteHasFailedOnlyWhenTheFirstHashSaysSo) {
    EXPECT_TRUE(ControllaRispostaScrittura("[1#r"));
    // Silence, a 1 without a hash, and a 1 that comes only before the second hash all count as no
    // failure.
    for (const char* done : {"", "[0#r", "#1#", "1", "0#1#"})
        EXPECT_FALSE(ControllaRispostaScrittura(done)) << done;
}

TEST(Stripe, AReadIsGoodOnlyWithTheExactDataInItsFrame) {
    EXPECT_TRUE(HoldsStripeData(B("xr«02»=123?«03»y"), "123"));
    // The bad rows are, in turn, data too short, data too long, no leading `r`, and no closing 03
    // byte.
    for (const char* bad : {"r«02»=12?«03»", "r«02»=1234?«03»", "«02»=123?«03»", "r«02»=123?"})
        EXPECT_FALSE(HoldsStripeData(B(bad), "123")) << bad;
}

TEST(Stripe, ErrorRepliesGiveTheirCaseAndMessage) {
    using enum StripeErrorCase;
    // The code lies between the first quote and the last semicolon before it: `[1;4;2"r;5"` gives
    // 2, not 4 or 5. Something must precede that semicolon, or the reply has no code. 65539 is
    // 65536 + 3, so a value cut to 16 bits would wrongly give the text for 3.
    const std::vector<std::tuple<Bytes, StripeErrorCase, Bytes>> cases{
        {"", NessunaRispostaErrore, ""},
        {"x;3", NessunaRispostaErrore, ""},
        {"\"x;3\"", ErroreSenzaCodice, ""},
        {";3\"", ErroreSenzaCodice, ""},
        {"x;\"", ErroreConCodice, ""},
        {"[0;1\"r", ErroreConCodice, " LRC error"},
        {"[1;4;2\"r;5\"", ErroreConCodice, " parity error"},
        {"x;3\"", ErroreConCodice, " libretto vergine"},
        {"x;04\"", ErroreConCodice, " manca il carattere Start"},
        {"x;5z\"", ErroreConCodice, " manca il carattere End"},
        {"x;6\"", ErroreConCodice, " "},
        {"x;12\"", ErroreConCodice, ""},
        {"x;65539\"", ErroreConCodice, ""},
    };
    for (const auto& [reply, kind, text] : cases) {
        const StripeError error = EstraiCodiceErrore(reply);
        EXPECT_EQ(error.kind, kind) << reply;
        EXPECT_EQ(ComponiErroreLettura(error.code),
                  "Errore di lettura :" + text + "\r\n\nVerifica il libretto");
    }
}

}  // namespace
}  // namespace kt7krd
