/*
 * Drives the plain printer through its byte interface and checks what it leaves behind: drawn
 * pages, replies and a list of unknown commands. Commands go in as text with hexadecimal runs, one
 * byte at a time, so each sequence must survive being split between arrivals. Time stands still
 * unless a test moves the fixture's clock.
 */
#include <gtest/gtest.h>

#include "simulator/plain_printer.h"
#include "tests/support/hex.h"

namespace simulator {
namespace {

using platform::Contains;
using support::B;

struct StandIn : testing::Test {
    Bytes Say(std::string_view text) {
        for (char byte : B(text)) printer.Receive({&byte, 1}, now);
        return printer.Transmit(now);
    }

    Tray tray;
    PlainPrinter printer{tray};
    Instant now;
};

// Lengths are in points: a line is 12, a column 7.2, and the baseline lies 9.5 down.
TEST_F(StandIn, DrawsToScale) {
    // Expected positions follow from the scale: two line feeds put the baseline at 2 × 12 + 9.5 =
    // 33.5, and three columns span 21.6.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\n\n<&>", "translate(0 33.5) scale(1 1)' textLength='21.6'>&lt;&amp;&gt;<"},
        {"«1B»[900!p«1B»[180!px", "translate(0 81.5)"},
        {"«1B»3«2D»\nx", "translate(0 27.5)"},
        {"«1B»l«0A 1B»D«05 00 09»x", "translate(108 9.5)"},
        {"«1B»Mabc«1B»W1x", "translate(18 9.5) scale(1.66667 1)"},
        {"«0F 1B»Ex", "scale(0.583333 1)' textLength='7.2' font-weight='bold'"},
        {"«1B»}g«02 03»x", "translate(0 28.5) scale(2 3)"},
        {"abc\rx", "translate(0 9.5) scale(1 1)' textLength='7.2'>x"},
        {"«1B»* «02 00 80 00 00 00 00 01»", "d='M0 0h0M1.2 9.2h0'"},
        {"«1B»K«01 00 01»", "d='M0 8.4h0'"},
        {"«1B»}y«02 00»42", "BARCODE 42"},
        {"«1B»}e«01 08 00»logo«1B»}f«01 1B»}f«01»", ">logo<"},
    };
    for (const auto& [commands, drawn] : cases) {
        tray = {};
        // The blank second page must not reach the tray, hence exactly one page below.
        Say("«1B»@" + commands + "\f \r\n\f");
        ASSERT_EQ(tray.pages.size(), 1U);
        EXPECT_TRUE(Contains(tray.pages[0], drawn)) << drawn << " is not in\n" << tray.pages[0];
    }
}

TEST_F(StandIn, BringsTheWrittenPassbookAndThenTheSamplesInTurn) {
    // The data starts after six bytes of reply; a shorter reply makes substr throw.
    const auto read = [&] { return Say("«1B»[\"r").substr(6, 3); };
    Say("«1B»[#r«02»=987?«03»\f");
    EXPECT_EQ(read(), "987");
    EXPECT_EQ(read(), "987");
    for (const char* sample : {"111", "222", "333", "111"}) {
        Say("\f");
        EXPECT_EQ(read(), sample);
    }
}

TEST_F(StandIn, InsertsADocumentOnlyWhenTheLineStaysQuietAfterAFormFeed) {
    // The command arrives at the same instant as the form feed, so the pause that follows brings
    // no document.
    EXPECT_EQ(Say("\f«1B»l«00»"), "");
    EXPECT_EQ(printer.Transmit(now += kOperatorPause), "");
    EXPECT_EQ(Say("\f"), "");
    EXPECT_TRUE(Contains(printer.Transmit(now += kOperatorPause), "1;0\""));
}

TEST_F(StandIn, NotesTheCommandsThatItDoesNotKnow) {
    Say("«1B»q«07 1B»[5z");
    EXPECT_EQ(tray.unknown_commands, (std::set<std::string>{"07", "1B 5B 35 7A", "1B 71"}));
}

}  // namespace
}  // namespace simulator
