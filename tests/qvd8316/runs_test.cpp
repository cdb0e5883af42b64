// The whole program against the stand-in printer: the menu, every string sent, and what the
// operator sees when something fails.
#include <gtest/gtest.h>

#include <numeric>

#include "qvd8316/banco/moduli.h"
#include "tests/qvd8316/quirky_printer.h"
#include "tests/support/hex.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/stations.h"

namespace qvd8316 {
namespace {

using namespace platform;
using namespace support;
using namespace std::chrono_literals;
using Strings = std::vector<Bytes>;
using Outcome = RecordingQvdPrinter::Outcome;

// Runs the program against simulated printers and compares the strings sent, the prompts and the
// text on the screen with the expected ones. The functions before the tests build the expected
// strings of the menu choices, and the tests join them in the order of a full run. A QvdStation
// supplies the host with its clock and a recording printer. Tests bend that printer through
// tamper, or plug a QuirkyPrinter into the port when timing on the link matters. The Moduli tests
// skip the menu and call single modules on a line that the fixture has opened.
const Bytes kSheetSetUp = B("«1B 5B 46 02 00 01 00»");
const Bytes kStripeSetUp = B("«1B 5B 46 03 00 11 00 C8»");
const Bytes kStart = B("«1B 49 00 1B 46 1B 48»");
const Bytes kPrepare = B("«1B 5B 63 04 00 02 34 01 02»");
// The question mark is not sent: the recording printer puts it before a string that went out as
// kCommandWithReply, as the test of the resent tail shows with "?cdef".
const Bytes kRead = B("?«1B 5B 63 03 00 01 04 00»");
const Bytes kPattern = "0123456789ABCE0123456789ABCE";
const std::string kMenuPrompt = "Digita il numero della prova da eseguire";
const std::string kFailure = "ERRORE : stampante spenta o scollegata - verificare\n";
constexpr std::array kLines{FakeCable::Signals::kHandshake, FakeCable::Signals::kUsb,
                            FakeCable::Signals::kNone};

Strings Join(std::initializer_list<Strings> lists) {
    Strings all;
    for (const Strings& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

Strings Sheet() {
    const Bytes ruler = "||\t|\t|\t|\t|\t|\t|\t|\r\n";
    return {
        kSheetSetUp,
        kStart,
        B("«1B 5E 30 30 30 18 0D 0A»"),
        B("«1B 43 50 1B 58 01 50 1B 4F 12 1B 48 1B 57 31 0D»"),
        "   *  CORVINDA  KT 7 - QVD 8316  *\r\n\n",
        B("SERIAL NUMBER : «0D 0A 0A 1B 57 30»"),
        "\r\n\f",
        Repeat("\n", 10),
        B("«1B 32 0D 0A 0A 1B 55 30»"),
        B("«1B 45 1B 47»ALLINEAMENTO ORIZZONTALE\r\n"),
        B("«1B 46 1B 48»"),
        Repeat("H", 78) + "\r",
        Repeat("I", 78) + "\r\n",
        Repeat("I", 78) + "\r",
        Repeat("H", 78) + "\r\n\n",
        B("«1B 45 1B 47»CARATTERI DISCENDENTI\r\n"),
        B("«1B 46 1B 48 1B 57 31»"),
        Repeat("p", 39) + "\r\n",
        Repeat("y", 39) + "\r\n",
        Repeat("g", 39) + "\r\n\n",
        B("«1B 57 30 1B 45 1B 47»"
          "TABULAZIONE ORIZZONTALE ( Posizioni : 1, 2, 4, 8, 16, 40, 65, 73, 78 )\r\n"),
        B("«1B 44 03 07 0F 27 40 48 4C 4E 00 0D»"),
        B("«1B 46 1B 48 1B 33 18»"),
        ruler,
        ruler,
        ruler,
        B("«1B 47 0D»"),
        ruler,
        ruler,
        ruler,
        B("«1B 32 0D 0A 1B 45 1B 47»STAMPA DRAFT«0D 0A 1B 46»"),
        B("«1B 48»"
          "NORMAL PRINTING DRAFT 10CPI-normal printing draft 10cpiNORMAL PRINTING DRAFT 1\r\n"),
        B("NORMAL PRINTING DRAFT 10CPI-normal printing draft 10cpiNORMAL PRINTING DRAFT 1\r\n"),
        B("«1B 3A»"
          "NORMAL PRINTING DRAFT 12CPI-normal printing draft 12cpiNORMAL PRINTING DRAFT "
          "12CPI-normal pri\r\n"),
        B("NORMAL PRINTING DRAFT 12CPI-normal printing draft 12cpiNORMAL PRINTING DRAFT "
          "12CPI-normal pri\r\n"),
        B("«12 0F»"
          "NORMAL PRINTING DRAFT 17.1CPI-normal printing draft 17.1cpiNORMAL PRINTING DRAFT "
          "17.1CPI-normal printing draft 17.1cpiNORMAL PRINTING\r\n"),
        B("NORMAL PRINTING DRAFT 17.1CPI-normal printing draft 17.1cpiNORMAL PRINTING DRAFT "
          "17.1CPI-normal printing draft 17.1cpiNORMAL PRINTING\r\n«12 0A»"),
        B("«1B 45 1B 47»PRINTING COMBINATIONS«0D 0A 1B 46 1B 48»"),
        B("«1B 53 31»0123456789«1B 54»0123456789«1B 53 30»0123456789«1B 54»0123456789"),
        B("«1B 53 31»0123456789«1B 54»0123456789«1B 53 30»0123456789«1B 54»01234567\r\n"),
        B("«1B 57 31 1B 2D 01»"
          "*PERMANENT-ENLARGED*double-width*PERMAN\r\n"),
        B("«1B 2D 00 0F»"
          "*PERMANENT-ENLARGED*CONDENSED*PERMANENT-ENLARGED*CONDENSED*PERMANEN\r\n«12»"),
        B("«1B 2D 01 1B 57 30»"
          "*NORMAL-PRINTING*normal-printing-(10cpi)*NORMAL-PRINTING*normal-printing-(10cp\r\n"),
        B("«1B 2D 00 1B 3A»"
          "*NORMAL-PRINTING*normal-printing-(12cpi)*NORMAL-PRINTING*normal-printing-(12cpi)*NORMAL-"
          "PRINT\r\n"),
        B("«1B 2D 01 12 0F»"
          "*NORMAL-PRINTING*normal-printing-(17.1cpi)*NORMAL-PRINTING*normal-printing-(17.1cpi)*"
          "NORMAL-PRINTING*normal-printing-(17.1cpi)*NORMA\r\n"),
        B("«1B 2D 00 12 1B 47»"
          "*DOUBLE-STRIKE*double-strike*DOUBLE-STRIKE*double-strike*DOUBLE-STRIKE*double-\r\n"),
        B("«1B 2D 01 1B 48 1B 45»"
          "*EMPHASIZED*emphasized*EMPHASIZED*emphasized*EMPHASIZED*emphasized*EMPHASIZED*\r\n"),
        B("«1B 2D 00 1B 47»"
          "*DOUBLE-STRIKE-AND-EMPHASIZED*double-strike-and-emphasized*DOUBLE-STRIKE-AND-E\r\n"),
        B("«1B 2D 01 1B 46 1B 48 1B 55 01»"
          "*MONODIRECTIONAL-PRINTING*monodirectional-printing*MONODIRECTIONAL-PRINTING*mo\r\n"),
        B("«1B 55 00 1B 2D 00 0D 0C»"),
    };
}

Strings Cards() {
    const Bytes row = " " + Repeat("H", 53) + "\r\f";
    return {
        kSheetSetUp,
        kStart,
        B("«12 0F 1B 57 31»  KT7 QVD8316  TEST CART - PRINT LAY-OUT TEST«1B 57 30 0A 0D»"),
        B("«12»  THIS CART CERTIFIES THAT THE PRINTER HAS BEEN ADJUSTED\n\r"),
        "   WITH THE SPECIFICAL LAYOUT FOR NORMAL=6.94 +/- 0.3 mm\n\r",
        "          TECNICAL LEVEL 00 PRINTER SERIAL N.\r\n\n",
        row,
        Repeat("\n", 14),
        row,
        Repeat("\n", 24),
        row,
    };
}

// Each feed count stands for one passbook of four strings after a single set-up, so the default
// gives 1 + 5 * 4 = 21 strings. The test that skips the first passbook passes the last four counts
// and still expects the set-up.
Strings Passbooks(std::initializer_list<int> feeds = {7, 12, 18, 24, 30}) {
    Strings strings{B("«1B 5B 46 03 00 11 00 A0»")};
    for (int count : feeds) {
        strings = Join({strings,
                        {kStart, Repeat("\n", count), " XXXXXXXXX  HHHH  5.000.000\r",
                         Blanks(33) + "1.000.000  XXXXXXXXXXXX  H\r\f"}});
    }
    return strings;
}

// The three groups are the write, read and sample tests, choices 5 to 7. Together they have six
// reads, which fill the six verdicts of the form in the same order.
Strings Stripes() {
    const Bytes write = B("?«1B 5B 63 1F 00 01 03 00»");
    return Join({
        {kStripeSetUp, kPrepare, write + "9876543210ABCE9876543210ABCE",
         write + "0123456789ABCE9876543210ABCE", write + kPattern, "\f"},
        {kStripeSetUp, kPrepare, kRead, kRead, kRead, "\f"},
        {kStripeSetUp, kPrepare, kRead, "\f", kPrepare, kRead, "\f", kPrepare, kRead, "\f"},
    });
}

// With no verdicts, the form of the single test.
Strings Form(const Strings& verdicts = {}) {
    const Bytes dashes = Repeat("-", 77) + "\r\n";
    const Bytes text =
        "ABCDEFGHILMNOPQRSTUVWXYZ1234567890!#$%&'()_=-~^:*@{[}]?<>,.;ABCDEFGHILMNOPQRS\r\n";
    // Takes three verdicts from first on, so Form needs six or none: 0 to 2 for the stripe
    // readings and 3 to 5 for the samples.
    const auto results = [&](const Bytes& label, std::size_t first) {
        if (verdicts.empty()) return Strings{"\n\n\n", Repeat("\n", 24)};
        return Strings{" 1^" + label + verdicts[first] + "\r\n",
                       " 2^" + label + verdicts[first + 1] + "\r\n",
                       " 3^" + label + verdicts[first + 2] + "\r\n", Repeat("\n", 24)};
    };
    return Join({{kSheetSetUp, kStart, "\n", dashes, text, dashes + "\n"},
                 results(" lettura magnetica ", 0),
                 {dashes, text, dashes},
                 results(" lettura libretto campione ", 3),
                 {dashes, text, dashes, "\f"}});
}

TEST(FullRun, SendsEveryStringOnEveryKindOfLine) {
    for (const auto signals : kLines) {
        QvdStation station(signals);
        EXPECT_EQ(station.Run("1"), Ending::kReturned);
        EXPECT_EQ(station.printer.strings,
                  Join({Sheet(), Cards(), Passbooks(), Stripes(), Form(Strings(6, "OK"))}));
        EXPECT_EQ(station.host.lpt1,
                  B("\r\n«1B 47 1B 45 1B 57 31»   ** KT 7 doppia interfaccia **«1B 57 30»\r\n\r\n"
                    "Stampa su porta parallela\r\n«1B 48 1B 46»\r\n") +
                      Repeat("ABCDEFGHIJKLMNOPQRSTUVXYZ01234567890abcdefghijklmopqrstuvxyz!\"#$%&'("
                             ")_=~`@{[}\r\n",
                             20) +
                      "\f");
        EXPECT_EQ(
            station.prompts,
            Join({
                {kMenuPrompt, "La stampante ha il magnetico ? ( s/n )",
                 "Accendere la stampante e premere <ENTER>",
                 "Introdurre foglio A4 e premere <STATION1>",
                 "Introdurre foglio A4 e premere <STATION2>",
                 "Introdurre cartoncino e premere <STATION1>",
                 "Introdurre cartoncino e premere <STATION2>",
                 "Introdurre cartoncino e premere <STATION1>"},
                Strings(5, "Introdurre libretto e premere <STATION1>"),
                {"Introduci il libretto magnetico da scrivere ( scrittura ISO ) e premi <ENTER>",
                 "Introduci il libretto magnetico da leggere ( lettura ISO ) e premi <ENTER>"},
                Strings(
                    3, "Introduci il libretto campione da leggere ( lettura ISO ) e premi <ENTER>"),
                {"Introdurre multicopia e premere <STATION1>",
                 "TEST INTERFACCIA PARALLELA\nIntrodurre un foglio A4 e premere 'ENTER'",
                 kMenuPrompt},
            }));
        EXPECT_EQ(station.tray.unknown_commands, std::set<std::string>());
        EXPECT_FALSE(station.host.com1.open);
    }
}

// The answer "si" instead of "s" leads to the run without a stripe unit. Stripes() is missing from
// the strings, but the form still gets its six result lines, so its length does not change.
TEST(FullRun, WithoutAStripeUnitSaysThatItsTestsDidNotRun) {
    QvdStation station;
    station.Run("1", "si");
    EXPECT_EQ(station.printer.strings,
              Join({Sheet(), Cards(), Passbooks(), Form(Strings(6, "NON ESEGUITA"))}));
}

// Puts these replies in the place of the printer's readings.
void Reads(QvdStation& station, Strings replies) {
    // The counter lives in the lambda and moves only on outcomes that carry a reply, so the writes
    // before the first reading use up none. at() throws if the program reads more often than there
    // are replies.
    station.printer.tamper = [replies = std::move(replies), next = 0](BytesView,
                                                                      Outcome& outcome) mutable {
        if (!outcome.reply.empty()) outcome.reply = replies.at(next++);
    };
}

// A reading has to fit exactly: one blank after the pattern is refused. For the samples both
// length and digit matter, as 37 threes pass while 37 fours fail, and test 7 takes 37 twos but not
// 100.
TEST(FullRun, RecordsEachReadingOnTheForm) {
    QvdStation station;
    Reads(station,
          {kPattern, kPattern + " ", kPattern, Repeat("1", 36), Repeat("3", 37), Repeat("4", 37)});
    station.Run("1");
    EXPECT_EQ(station.printer.strings,
              Join({Sheet(), Cards(), Passbooks(), Stripes(),
                    Form({"OK", "ERRATA", "OK", "ERRATA", "OK", "ERRATA"})}));
}

TEST(Menu, ShowsItselfAndRoundsTheChoice) {
    // A half goes to the even neighbour: 2.5 gives 2 and prints the sheet, while 0.5 gives 0 and
    // 9.5 gives 10, which are no choices. Text after the number is ignored, as in " 3x". 65538
    // must not wrap round to 2, its low 16 bits.
    const std::vector<std::pair<std::string, Strings>> cases{
        {"2.5", Sheet()}, {" 3x", Cards()}, {"8", Form()}, {"0.5", {}},
        {"9.5", {}},      {"65538", {}},    {"", {}},
    };
    for (const auto& [choice, strings] : cases) {
        QvdStation station;
        station.host.On(kMenuPrompt, [&] {
            EXPECT_EQ(
                station.host.Text(),
                Blanks(14) +
                    "COLLAUDO KT7 (QVD8316) - Rel. 2.0 rev 001  17/06/1998\n\n"
                    " 1 -  Prova completa\n 2 -  Prova stampa su foglio A4\n 3 -  Prova stampa "
                    "cartoncino\n"
                    " 4 -  Prova stampa su libretto\n 5 -  Prova di scrittura magnetica\n"
                    " 6 -  Prova di lettura magnetica\n 7 -  Prova lettura libretti campione\n"
                    " 8 -  Prova stampa multicopia\n 9 -  Prova interfaccia parallela\n\n\n\n"
                    "99 - FINE PROVA" +
                    Repeat("\n", 10) + kMenuPrompt + "\n");
            // The title ends in column 67, so the colour of the last of the 80 cells shows that
            // the bar covers the whole row and not just the text.
            EXPECT_EQ(station.host.screen.cells[0][79].colours, (Colours{kBlack, kGrey}));
        });
        station.Run(choice);
        EXPECT_EQ(station.printer.strings, strings) << choice;
        EXPECT_EQ(station.pauses, Strings());
    }
}

TEST(Menu, ThePortFileAndTheLineSettingChooseThePort) {
    // Only the first field of the first line counts: "  1,2" is 1, and "\n1" starts with an empty
    // line. 0.6 rounds to 1, and 257 passes for 1, which is its low byte, but 65537 does not. The
    // contents not read as 1 lead to the second port.
    const std::vector<std::pair<Bytes, bool>> cases{
        {"  1,2\r\n2", true}, {"257", true},  {"0.6", true},    {"2", false},
        {"x", false},         {"\n1", false}, {"65537", false},
    };
    for (const auto& [content, com1] : cases) {
        QvdStation station;
        station.host.com2.Plug(station.printer, FakeCable::Signals::kNone);
        station.host.files["porta"] = content;
        station.host.settings["KT7_LINE"] = "19200,E,8,2";
        station.Run("5");
        EXPECT_EQ((com1 ? station.host.com1 : station.host.com2).settings,
                  (LineSettings{19200, Parity::kEven, 8, 2, false, true}))
            << content;
    }
}

TEST(Menu, DoesNotStartWithoutItsSettings) {
    QvdStation station;
    const auto refusal = [&]() -> std::string {
        try {
            station.Run("99");
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    station.host.files["porta"] = "";
    EXPECT_EQ(refusal(), "porta: Input past end of file");
    station.host.files.clear();
    EXPECT_EQ(refusal(), "porta: File not found");
    // The port file is still missing here, yet the message is about the line: the setting is
    // checked before the file is read.
    station.host.settings["KT7_LINE"] = "9600,E,7,1";
    EXPECT_TRUE(refusal().starts_with("KT7_LINE: \"9600,E,7,1\""));
}

TEST(Verdicts, StayOnTheScreenAsGlyphsCutAtTheEndOfTheirRow) {
    QvdStation reading;
    // Control bytes show as code page 437 glyphs, so ESC, CR and LF neither move the cursor nor
    // break the row. The 18 characters up to "KO ", three glyphs and 59 x fill the 80 columns, and
    // the rest of the 200 is cut. The empty reading counts as KO with nothing after it.
    Reads(reading, {kPattern, "\x1B\r\n" + Repeat("x", 200), ""});
    reading.Run("6");
    EXPECT_EQ(reading.pauses, Strings{" 1 Lettura ISO OK " + kPattern + "\n 2 Lettura ISO KO ←♪◙" +
                                      Repeat("x", 59) + "\n 3 Lettura ISO KO\n\n\n\n\n\n"});

    QvdStation samples;
    Reads(samples, {Repeat("2", 37), Repeat("2", 37), Repeat("2", 100)});
    samples.Run("7");
    EXPECT_EQ(
        samples.pauses,
        Strings{"\n\n\n\n 1 ^ Lettura libretto campione OK\n 2 ^ Lettura libretto campione OK\n"
                " 3 ^ Lettura libretto campione KO " +
                Repeat("2", 46) + "\n\n"});
}

TEST(Keys, TypedBeforeAnInsertionPromptNeverAnswerIt) {
    const std::vector<std::tuple<std::string, std::string, std::string, int>> cases{
        {"7", "\r\r\r", "Introduci il libretto campione", 3},
        {"8", "\r" + kEscKey, "Introdurre multicopia", 1},
        {"9", "\r\r", "TEST INTERFACCIA PARALLELA", 1},
    };
    for (const auto& [choice, keys, prompt, times] : cases) {
        QvdStation station;
        station.host.On("Accendere la stampante", keys);
        station.Run(choice);
        int seen = 0;
        for (const std::string& shown : station.prompts) seen += shown.starts_with(prompt) ? 1 : 0;
        EXPECT_EQ(seen, times) << choice;
    }
}

TEST(Failures, APortThatCannotBeOpenedIsNamed) {
    QvdStation station;
    station.host.settings["KT7_COM1"] = "/gone";
    station.host.com1.present = false;
    station.Run("2");
    // The line that names the port sits just above the usual message, so six line feeds come
    // before it instead of seven, and the message keeps its row.
    EXPECT_EQ(station.pauses, Strings{"\n\n\n\n\n\n/gone: No such file or directory\n" + kFailure});
}

TEST(Failures, APrinterThatWasGoneAlreadyEndsAStationWaitAfterThreeTimeOuts) {
    QvdStation station;
    station.host.com1.powered = false;
    station.Run("2");
    EXPECT_EQ(station.pauses, Strings{Repeat("\n", 7) + kFailure});
    // The reset, the set-up, and the three polls.
    EXPECT_NEAR(station.host.Seconds(), 5 * 3, 0.3);
}

TEST(Failures, TheMessageWaitsToBeReadEvenIfItWasWipedOrEnterWasPressedEarly) {
    QvdStation station;
    station.printer.tamper = [&](BytesView data, Outcome& outcome) {
        if (data == kPrepare) outcome.accepted = 0;
        if (data != "\f") return;
        // As a stripe error does when it is dismissed.
        station.host.screen.cells[23].fill({});
        station.host.Type(kEnterKey);
    };
    station.Run("5");
    EXPECT_EQ(station.pauses, Strings{Repeat("\n", 7) + kFailure});
}

TEST(Failures, EscSkipsWhatWasToFollowTheInsertion) {
    QvdStation sheet;
    // The x and the Enter must not count as an insertion, so only the Esc ends the wait. The
    // strings that precede this second prompt are the first seven of Sheet(), up to its first form
    // feed.
    sheet.host.On("<STATION2>", "x\r" + kEscKey);
    sheet.Run("2");
    const Strings all = Sheet();
    EXPECT_EQ(sheet.printer.strings, Strings(all.begin(), all.begin() + 7));
    EXPECT_FALSE(sheet.failure_shown);

    QvdStation passbooks;
    passbooks.host.On("<STATION1>", kEscKey);
    passbooks.Run("4");
    EXPECT_EQ(passbooks.printer.strings, Passbooks({12, 18, 24, 30}));
}

TEST(Failures, Lpt1FailsWithItsMessageAndCancelPrintsNothing) {
    QvdStation failing;
    failing.host.lpt1_error = ENOSPC;
    failing.Run("9");
    EXPECT_EQ(failing.prompts.at(3),
              "Stampante non collegata, o in local, o senza interfaccia parallela");

    QvdStation cancelled;
    cancelled.host.On("TEST INTERFACCIA PARALLELA", kEscKey);
    cancelled.Run("9");
    EXPECT_EQ(cancelled.host.lpt1, "");
    // The link is reset once more than after the failure.
    EXPECT_EQ(cancelled.host.com1.sent, Repeat(failing.host.com1.sent, 2));
}

using Block = QuirkyPrinter::Block;

// QuirkyPrinter keeps one run of bytes and not the separate strings. A list with the question mark
// prefix, such as Stripes(), would not compare equal, since that mark is not sent.
Bytes Flat(const Strings& strings) {
    return std::accumulate(strings.begin(), strings.end(), Bytes());
}

// In test 8, block 1 is the set-up, 2 to 4 ask for the button, and 7 is the first line of text.
TEST(EveryPrinterThatTheProtocolAllows, GetsTheFormByteForByteAndNoMessageUnlessLongSilent) {
    struct Case {
        const char* name;
        std::function<void(Block&)> quirk;
        bool message = false;
        bool own_crc_and_slow_to_start = false;
    };
    // Polls time out after three seconds, so with a lag of 3200 ms the answer comes in when the
    // next poll is already out. That must not bring the message, which takes three time-outs.
    const auto silent_at = [](int number) {
        return [=](Block& b) {
            if (b.number == number) b.lags = {3200ms, 1500ms};
        };
    };
    // Three polls in a row without an answer bring the message. At three seconds each, 5 s of
    // deafness cost two polls and pass without it, while 8 s cost three.
    const auto deaf_at = [](std::map<int, Duration> times) {
        // Looking up a block that is not in the map adds an entry of zero, so such a block leaves
        // the printer listening. That insertion is also why the lambda has to be mutable.
        return [times = std::move(times)](Block& b) mutable { b.deaf_for = times[b.number]; };
    };
    const std::vector<Case> cases{
        {"prompt", [](Block&) {}},
        {"toggle 30 ms late", [](Block& b) { b.toggle_after = 30ms; }},
        {"toggle 200 ms late", [](Block& b) { b.toggle_after = 200ms; }},
        {"toggle late once", [](Block& b) { b.toggle_after = b.number == 3 ? 200ms : 0ms; }},
        {"toggle with the answer", [](Block& b) { b.toggle_after = 8s; }},
        {"busy until the toggle", [](Block& b) { b.toggle_after = 200ms, b.busy = true; }},
        {"silent in the station wait", silent_at(2)},
        {"silent as it prints", silent_at(7)},
        {"holds the CR",
         [](Block& b) {
             if (b.data == "\r") b.answer_after = 200s, b.button = true;
         }},
        {"takes nothing for 2 s",
         [full_until = Instant()](Block& b) mutable {
             if (b.number == 7) full_until = b.now + 2s;
             if (b.now < full_until) b.accepted = 0;
         }},
        {"own CRC, misses the reset", [](Block&) {}, false, true},
        {"deaf for two polls of the station wait", deaf_at({{2, 5s}})},
        {"deaf for three", deaf_at({{2, 8s}}), true},
        {"deaf for minutes", deaf_at({{2, 200s}}), true},
        {"deaf after the set-up, and again once a CR is answered", deaf_at({{1, 2s}, {3, 20s}}),
         true},
    };
    for (const Case& c : cases) {
        for (const auto signals : kLines) {
            // A printer that takes a repeated block again prints a needless repeat twice, and one
            // that ignores repeats drops a new block sent under the old toggle. The form must come
            // out right on both.
            for (const bool ignores_repeats : {false, true}) {
                QvdStation station;
                QuirkyPrinter printer;
                // The copy gives each run its own quirk state, so full_until and the maps start
                // afresh each time.
                printer.quirk = c.quirk;
                printer.ignores_repeats = ignores_repeats;
                printer.own_crc = c.own_crc_and_slow_to_start;
                if (c.own_crc_and_slow_to_start) printer.deaf_until = Instant() + 1s;
                station.host.com1.Plug(printer, signals);
                station.Run("8");
                EXPECT_EQ(printer.printed, Flat(Form())) << c.name;
                EXPECT_EQ(station.failure_shown, c.message) << c.name;
            }
        }
    }
}

TEST(Failures, ACrThatIsNeverAnsweredBringsTheMessageWithinTenSeconds) {
    // Esc, then power cuts that cost one, two and three polls.
    for (const auto outage : {0s, 1s, 5s, 8s}) {
        for (const auto signals : kLines) {
            SCOPED_TRACE(outage.count());
            QvdStation station;
            FakeHost& host = station.host;
            QuirkyPrinter printer;
            // Block 2 is the first CR of the station wait. Its answer is still held back when Esc
            // or the power cut comes at 5 s, and PowerCycle drops it with the rest of the state.
            printer.quirk = [](Block& b) {
                if (b.number == 2) b.answer_after = 12s;
            };
            host.com1.Plug(printer, signals);
            host.After(5s, [&] {
                if (outage == 0s) return host.Type(kEscKey);
                printer.PowerCycle(host.Now() + outage);
            });
            host.On("ERRORE : stampante spenta", [&] {
                EXPECT_LT(host.Seconds(), 5 + 10);
                EXPECT_EQ(printer.printed, Passbooks().front());
                EXPECT_EQ(host.screen.cursor, (Point{24, Length(host.Row(25)) + 1}));
            });
            station.Run("4");
            EXPECT_EQ(station.pauses, Strings{Repeat("\n", 7) + kFailure});
        }
    }
}

// Opens the line through the first port before each test. As QvdStation is a base, the host exists
// before banco is built from it and outlives it, and the tests reach host, printer and pauses
// directly.
struct Moduli : testing::Test, QvdStation {
    Moduli() {
        banco.PortaCom = 1;
        ApriLinea(banco);
    }
    Banco banco{host, {}};
};

TEST_F(Moduli, TheTailOfACommandIsSentAgainWhileThatHelps) {
    constexpr int kError = -1;  // nothing is taken, and the status tells of a stripe error
    // Each number is what the printer takes of one string. In the first case 2 + 1 + 3 make up the
    // six bytes. A count of 40 is more than was sent, so it ends at once with a mismatch. Three
    // stripe errors with no byte taken between them end the sending: the fourth case has four
    // errors, but the 2 starts the count again, while in the last case a plain 0 does not.
    const std::vector<std::tuple<std::deque<int>, Strings, Result, bool>> cases{
        {{2, 0, 0, 1, 3}, {"abcdef", "cdef", "cdef", "cdef", "def"}, Result::kOk, false},
        {{40}, {"abcdef"}, Result::kMismatch, false},
        {{0, 0, 0, 0, 6}, Strings(5, "abcdef"), Result::kOk, false},
        {{kError, kError, 2, kError, 0, kError, 4},
         Join({Strings(3, "abcdef"), Strings(4, "cdef")}),
         Result::kOk,
         false},
        {{kError, 0, kError, kError}, Strings(4, "abcdef"), Result::kMismatch, true},
    };
    // The operator takes over a minute at each message.
    host.on_sleep = [&] {
        // Hiding the cursor here gives one wait a single Enter. Its 70 s are longer than the
        // minute without progress after which sending ends, so the time spent at a message must
        // not count towards that minute.
        if (std::exchange(host.screen.cursor_visible, false))
            host.After(70s, [&] { host.Type(kEnterKey); });
    };
    QuirkyPrinter quirky;
    host.com1.Plug(quirky, FakeCable::Signals::kHandshake);
    for (const auto& [counts, strings, result, failed] : cases) {
        Strings heard;
        quirky.quirk = [&heard, &tries = counts](Block& b) {
            const int count = heard.size() < tries.size() ? tries[heard.size()] : 0;
            heard.emplace_back(b.data);
            b.accepted = std::max(count, 0);
            b.stripe_error = count == kError ? 0x01 : 0;
        };
        EXPECT_EQ(InviaSuLinea(banco, "abcdef", ModoInvio::kCommandWithReply).result, result);
        EXPECT_EQ(heard, strings);
        // The loop does not clear the screen between cases, so the case that leaves the message
        // has to come last.
        EXPECT_EQ(host.Row(24) + "\n" == kFailure, failed);
    }
}

TEST_F(Moduli, ATailIsSentAgainUntilAMinuteBringsNoProgress) {
    for (const auto& [mode, tail] :
         {std::pair{ModoInvio::kPrintData, "cdef"}, {ModoInvio::kCommandWithReply, "?cdef"}}) {
        // The first mode leaves the message on row 24, and the check of the second must not find
        // the old one.
        banco.console.Cls();
        const double start = host.Seconds();
        printer.tamper = [&](BytesView data, Outcome& outcome) {
            // Nothing is taken for 50 s, then two bytes, and then nothing of the tail. Progress
            // starts the minute again, so sending ends at 50 + 60 = 110 s and not at 60.
            outcome.accepted = data == "abcdef" && host.Seconds() - start > 50 ? 2 : 0;
        };
        EXPECT_EQ(InviaSuLinea(banco, "abcdef", mode).result, Result::kMismatch);
        EXPECT_NEAR(host.Seconds() - start, 50 + 60, 0.5);
        EXPECT_EQ(printer.strings.back(), tail);
        EXPECT_EQ(host.Row(24) + "\n", kFailure);
    }
}

TEST_F(Moduli, OnlyTheStationsOwnButtonEndsItsWait) {
    // The wait must end on the last status of each list and no sooner. 28 ends it for station 1
    // but not for station 2, where 18 does. 30 and 38, which have both the 20 and the 10 bit set,
    // are refused where they are tried.
    for (const auto& [station, statuses] :
         {std::pair{1, B("«10 18 30 08 21 28»")}, {2, B("«20 28 38 18»")}}) {
        Bytes left = statuses;
        printer.tamper = [&](BytesView, Outcome& outcome) {
            outcome.first_status_byte = Code(left.at(0));
            left.erase(0, 1);
        };
        EXPECT_TRUE(AttendiStazione(banco, "Introdurre ", station));
        EXPECT_EQ(left, "");
    }
}

TEST_F(Moduli, EscDoesNotWaitForASilentPrinter) {
    host.com1.powered = false;
    host.After(1s, [&] { host.Type(kEscKey); });
    EXPECT_FALSE(AttendiStazione(banco, "Introdurre ", 1));
    EXPECT_LT(host.Seconds(), 1.2);
}

TEST_F(Moduli, APulledAdapterKeepsThePromptAndTheWaitAsleepUntilOneEsc) {
    host.com1.present = false;
    host.After(100s, [&] {
        EXPECT_EQ(host.Row(24) + "\n" + host.Row(25), kFailure + "Introdurre e premere <STATION1>");
        host.Type(kEscKey);
    });
    host.waits = 0;
    EXPECT_FALSE(AttendiStazione(banco, "Introdurre ", 1));
    EXPECT_LT(host.waits, 100 * 20);  // the timer ticks, and little else
    // No key is typed for this second wait, and an Esc left over from the first would end it at
    // once. It ends by itself after three polls of three seconds.
    EXPECT_FALSE(AttendiStazione(banco, "Introdurre ", 1));
    EXPECT_NEAR(host.Seconds(), 100 + 3 * 3, 0.5);
}

TEST_F(Moduli, StripeErrorsAreShownUntilEnter) {
    // The first line of the second text fills all 80 columns, so the rest goes on in the next row.
    // The last status has no text, so nothing is shown and no Enter is awaited.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {B("«04 26 00»"), "Standard ISOErrore di scrittura su stripe vergine\n\n"},
        {B("«02 01 02»"),
         "Standard HKT Errore di lettura/scrittura senza carta - scrittura di un carattere\n non "
         "consentito\n"},
        {B("«00 48 01»"),
         " Errore di lettura in formato diverso - lettura/scrittura non su stripe\n\n"},
        {B("«00 4A 04»"), " Errore di lettura stripe vergine - comando non per stripe\n\n"},
        {B("«00 24 40»"), " Errore di scrittura - Errore di sequenza ESC non chiusa\n\n"},
        {B("«00 00 80»"), " - Errore troppi caratteri da scrivere\n\n"},
        {B("«02 49 03»"), ""},
    };
    for (const auto& [status, rows] : cases) {
        pauses.clear();
        ControllaErroreMagnetico(banco, "xx" + status);
        EXPECT_EQ(pauses, rows.empty() ? Strings() : Strings{Repeat("\n", 6) + rows});
        EXPECT_EQ(host.Text(), Repeat("\n", 25));
    }
}

TEST_F(Moduli, AStripeErrorIsShownAlsoWhenItsAnswerHasNoCount) {
    // The four polls of the warm-up, then the block with its poll.
    Strings answers(4, BuildFrame(2, 0x50));
    // Three status bytes and two for the stripe error, as QuirkyPrinter builds them for a command,
    // but without the two-byte count after them. The result is a time-out, and the error has to be
    // shown all the same.
    answers.push_back(BuildFrame(2, 0x60, B("«00 00 04 24 00»")));
    ScriptedPrinter short_spoken(RepliesTo("\x1B[c", answers));
    host.com1.Plug(short_spoken, FakeCable::Signals::kHandshake);
    EXPECT_EQ(InviaSuLinea(banco, "x", ModoInvio::kCommandWithReply).result, Result::kTimeout);
    EXPECT_EQ(pauses, Strings{Repeat("\n", 6) + "Standard ISO Errore di scrittura\n\n"});
    EXPECT_EQ(host.Row(24) + "\n", kFailure);
}

TEST_F(Moduli, AFileGoesInRecordsAndUnpadded) {
    // The module is given the name without .BIN. The 257 bytes make one record of 255 and one of
    // 2, which goes out at its own length.
    host.files["font.BIN"] = Repeat("a", 255) + "bc";
    InviaFileBin(banco, "font");
    EXPECT_EQ(printer.strings, (Strings{Repeat("a", 255), "bc"}));
}

}  // namespace
}  // namespace qvd8316
