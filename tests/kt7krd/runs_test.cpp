// The whole program against a good printer: the forms, the dialogue, and every byte sent.
#include <gtest/gtest.h>

#include "tests/kt7krd/expected.h"
#include "tests/support/stations.h"

namespace {

using namespace support;
using namespace expected;
using platform::Contains;
using platform::Repeat;
using Dialogue = std::vector<std::string>;

const Bytes kDornHeading = "   ** DORN 736 -  doppia interfaccia **";
const Bytes kKrdHeading = "   ** KT 7 KRD -  doppia interfaccia **";
const std::string kParallelBox =
    "TEST INTERFACCIA PARALLELA\nIntrodurre un foglio A4 e premere 'ENTER'";

// Adds to the shared station the answers and screen readings that the tests below have in common.
// Answers are registered before the run starts and go out when their text appears on the screen.
struct Station : KrdStation {
    // The serial number is typed in small letters but expected as SN-1 on the cards, so these
    // answers also check the change to capitals.
    void AnswerHeading() {
        host.On("SELEZIONE DATA COLLAUDO", "\r");
        host.On("SELEZIONE MATRICOLA STAMPANTE", "sn-1\r");
        host.On("NOME OPERATORE", "Ada\r");
    }
    void Start(const Printer& kind, int line) { Choose(line, kind.stripe_unit, kind.right); }
    // Reads the test numbers back from the screen cells, two characters per row. Rows that don't
    // start with a digit, such as the one for the complete run, are skipped, so the result is the
    // numbers in screen order, each followed by a space.
    std::string List() const {
        std::string numbers;
        for (int row = 5; row <= 22; ++row) {
            const Bytes number{host.screen.cells[row][4].byte, host.screen.cells[row][5].byte};
            if (std::isdigit(number[0]) != 0) numbers += number + " ";
        }
        return numbers;
    }
};

// The Dorn is here in one alignment only, because its prompts name no side. The loops over this
// list rely on it for coverage, so an edition left out here goes untested in both the sheet and
// the card layouts.
const std::vector<Printer> kAllPrinters{
    kNoEdition,
    AlignedRight(kNoEdition),
    WithStripeUnit(kQvd7148),
    AlignedRight(kQvd7148),
    kQvd8520,
    AlignedRight(kQvd8520),
    kDorn,
};

TEST(MainForm, TheCommandLineDecidesCaptionLayoutAndList) {
    struct Case {
        std::string command_line, keys, caption, title, list;
        bool parallel;
    };
    const std::string krd = "Collaudo - Corvinda Kt7 KRD - Rel.1.2 REV 004";
    // The keys, not the command line, pick the model in the title: a space gives 7/10, the down
    // key 7/12, and plain Enters leave KT 7. The edition words are accepted in small letters and
    // after a leading blank. The parallel test button goes together with test 22 in the list.
    const std::vector<Case> cases{
        {"", "\r\r\r", krd, "KT 7 Halverk", "01 02 03 19 ", false},
        {"2", " \r\r\r", krd, "KT 7/10 Halverk", "01 02 03 19 ", false},
        {" 2 qvd 7148", kDownKey + "\r\r\r", krd, "KT 7/12 Halverk", "01 02 03 04 05 19 21 22 ",
         true},
        {"2 QVD 8520", "\r\r\r",
         "Collaudo - Corvinda Kt7 QVD 8520 - Kavor VR4180 - Rel.1.2 REV 004", "KT 7 Halverk",
         "01 02 03 19 22 ", true},
        {"2.5 DORN 736", "\r", "MIRALDA - DORN 736 : collaudo finale (rel.1.2 REV 004)",
         "MIRALDA - DORN 736", "01 03 11 12 19 22 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command_line);
        Station station;
        // These checks run inside the callback, while the main form is still on the screen. The
        // keys typed at its end replace it with the list.
        station.host.On(c.caption, [&] {
            EXPECT_EQ(station.host.Shows("TEST PARALLELA"), c.parallel);
            EXPECT_EQ(station.host.Shows("/12 Base+Magnetico Or."), !Contains(c.caption, "DORN"));
            station.host.Type(c.keys);
        });
        station.Run(c.command_line);
        EXPECT_TRUE(station.host.Shows(c.title + " Collaudo Finale : Elenco Test"));
        EXPECT_TRUE(station.host.Shows("►     Prova Completa (*)"));
        EXPECT_EQ(station.List(), c.list);
        // Showing the forms and the list must not send anything to the printer.
        EXPECT_EQ(station.host.com1.sent, "");
    }
}

TEST(MainForm, ShowsItsInformationAndEnds) {
    Station station;
    station.host.Type("\t\t\r");
    // Enter closes the information and leaves the focus on its button, so a single Shift+Tab
    // reaches the button that ends the program. Here the run returns, where other tests stop at a
    // waiting operator.
    station.host.On("'↑' e '↓'......... per selezionare il test da eseguire", [&] {
        EXPECT_TRUE(station.host.Shows(" " + Repeat("─", 68) + " "));
        station.host.Type("\r" + kShiftTabKey + "\r");
    });
    EXPECT_EQ(station.Run("2 DORN 736"), Ending::kReturned);
}

TEST(Layouts, TheSheetForEveryEditionAndAlignment) {
    for (const Printer& printer : kAllPrinters) {
        SCOPED_TRACE(printer.command_line + (printer.right ? " right" : ""));
        Station station;
        station.Start(printer, 1);
        station.AnswerHeading();
        EXPECT_EQ(station.Run(printer.command_line), Ending::kAwaitsOperator);
        EXPECT_EQ(station.host.com1.sent, Sheet(printer));

        const std::string side = printer.dorn ? "" : printer.right ? "A DESTRA" : "A SINISTRA";
        const std::string prompt = "[POSIZIONA IL FOGLIO A4 " + side + "]";
        const Dialogue reported{prompt,
                                "[PREMI TASTO STOP (LOCAL)]",
                                "[PREMI TASTO STOP (TOGLI IL LOCAL)]",
                                prompt,
                                prompt,
                                "[PREMI  <<EJECT>>  PER ESPELLERE IL FOGLIO]"};
        const Dialogue confirmed(3, " POSIZIONA IL FOGLIO A4 " + side + " e premi 'ENTER'");
        // Printers with `absolute` set report the paper and the local state themselves, so their
        // six boxes are in brackets and need no Enter. The others show three boxes, each confirmed
        // by the operator.
        EXPECT_EQ(station.dialogue, printer.absolute ? reported : confirmed);
        EXPECT_TRUE(station.host.Shows("►01 *"));
    }
}

TEST(Layouts, TheCardsForEveryEditionAndAlignment) {
    for (const Printer& printer : kAllPrinters) {
        Station station;
        // The Dorn list has no passbook test, so its cards stand one line higher.
        station.Start(printer, printer.dorn ? 2 : 3);
        station.Run(printer.command_line);
        // No heading was answered in this run, so the cards carry an empty serial number.
        EXPECT_EQ(station.host.com1.sent, Cards(printer, "")) << printer.command_line;
        EXPECT_EQ(station.dialogue.size(), 3U);
    }
}

TEST(Layouts, BothPassbookLayouts) {
    for (const Printer& printer : {kQvd7148, AlignedRight(kQvd8520)}) {
        for (const std::string answer : {"v", "horizontal"}) {
            Station station;
            station.Start(printer, 2);
            // The `x` is not accepted and the question stays open; Delete clears it before the
            // real answer. The full word "horizontal" counts as H.
            station.host.On("Impostare il tipo di Cucitura (V/H o A per abbandonare)",
                            "x\r" + kDeleteKey + "\r" + answer + "\r");
            station.Run(printer.command_line);
            EXPECT_EQ(station.host.com1.sent,
                      answer == "v" ? PassbookV(printer) : PassbookH(printer));
        }
    }
}

TEST(Layouts, TheSingleTestsOfTheList) {
    const Printer stripe = AlignedRight(WithStripeUnit(kQvd8520));
    const Bytes skew = B("«1B 6C 1C 1B»[2;2;0;99;1!r") + Repeat(B("«1B 5B 22 72»"), 6) +
                       B("«1B 6C 00 0C 1B 5B 30 24 74»");
    const std::vector<std::tuple<Printer, int, Bytes>> cases{
        {kDorn, 3, Sprocket()},
        {kDorn, 4, Marker()},
        {kDorn, 5, MultiPartForm(kDorn, ExpandedCharacters(), OcrB(), {10, 18})},
        {stripe, 4, StripeTest(stripe, B("«1B 6C 0E»"))},
        {stripe, 5, SampleTest(stripe)},
        {stripe, 6, MultiPartForm(stripe, "", "", {27, 26})},
        {stripe, 7, skew},
    };
    for (const auto& [printer, line, bytes] : cases) {
        Station station;
        station.Start(printer, line);
        station.Run(printer.command_line);
        EXPECT_EQ(station.host.com1.sent, bytes) << printer.command_line << ", line " << line;
        // Each single test must give the port back before the list waits for the next choice.
        EXPECT_FALSE(station.host.com1.open);
    }
}

// Both bases have a member called Run, the one in testing::Test being private, so calls must name
// Station::Run or they are ambiguous.
struct CompleteRun : testing::Test, Station {
    Ending RunAll(const Printer& kind) {
        Start(kind, 0);
        AnswerHeading();
        return Station::Run(kind.command_line);
    }
};

TEST_F(CompleteRun, Dorn736) {
    EXPECT_EQ(RunAll(kDorn), Ending::kRestarted);
    // The sprocket test is in the list but not in the complete run. The marker result adds one
    // line to the multi-part form, and the second number of the pair falls by one to match, from
    // 18 in the single test to 17.
    EXPECT_EQ(host.com1.sent,
              Sheet(kDorn) + Cards(kDorn, "SN-1") + Marker() +
                  MultiPartForm(kDorn, ExpandedCharacters(),
                                OcrB() + "   - Test Lettura marker : OK\r\n", {10, 17}));
    EXPECT_EQ(host.lpt1, ParallelPage(kDornHeading));
    // Skips the three sheet prompts and the first two cards; the list begins at the third card.
    EXPECT_EQ(Dialogue(dialogue.begin() + 5, dialogue.end()),
              (Dialogue{" POSIZIONA IL CARTONCINO  e premi 'ENTER'",
                        " POSIZIONA IL FOGLIO MARKER  e premi 'ENTER'",
                        " POSIZIONA IL MULTICOPIA  e premi 'ENTER'", kParallelBox}));
    // The simulated printer collects commands it doesn't recognise, so an empty set shows that it
    // understood the whole run.
    EXPECT_EQ(tray.unknown_commands, std::set<std::string>());
}

TEST_F(CompleteRun, Qvd7148WithAStripeUnit) {
    const Printer p = WithStripeUnit(kQvd7148);
    EXPECT_EQ(RunAll(p), Ending::kRestarted);
    // The digits 505030 are the counts from the two result boxes in order: 5 writes with 0 errors,
    // 5 readings with 0 errors, 3 sample passbooks with 0 errors.
    EXPECT_EQ(host.com1.sent, Sheet(p) + PassbookV(p) + Cards(p, "SN-1") + StripeTest(p, "") +
                                  SampleTest(p) +
                                  MultiPartForm(p, PassbookReport("OK", "505030", "OK"), "", {}));
    EXPECT_EQ(host.lpt1, ParallelPage(kKrdHeading));

    // Skips the six boxes of the sheet. Neighbouring repeats are then merged, so the three cards
    // appear once, while a box that returns later in the run would still show.
    Dialogue rest(dialogue.begin() + 6, dialogue.end());
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    EXPECT_EQ(
        rest,
        (Dialogue{
            "Impostare il tipo di Cucitura (V/H o A per abbandonare)",
            "[POSIZIONA IL LIBRETTO A SINISTRA (Stampa su libretto)]",
            "[POSIZIONA IL CARTONCINO A SINISTRA]",
            "Impostare il tipo di Cucitura (V/H)",
            "[POSIZIONA IL LIBRETTO MAGNETICO ORIZZONTALE\n(Registrazione e lettura magnetica)]",
            ("Nr. REGISTRAZIONI ESEGUITE = 5\nNr. REGISTRAZIONI ERRATE   = 0\n\n"
             "Nr. LETTURE       ESEGUITE = 5\nNr. LETTURE       ERRATE   = 0"),
            "[POSIZIONA IL LIBRETTO MAGNETICO CAMPIONE NUMERO  1\n(lettura magnetica)]",
            "[POSIZIONA IL LIBRETTO MAGNETICO CAMPIONE NUMERO  2\n(lettura magnetica)]",
            "[POSIZIONA IL LIBRETTO MAGNETICO CAMPIONE NUMERO  3\n(lettura magnetica)]",
            "Nr. Libretti Letti = 3\nNr. REGISTRAZIONI ERRATE   = 0",
            "[POSIZIONA IL MULTICOPIA A SINISTRA]",
            kParallelBox,
        }));
    EXPECT_EQ(tray.unknown_commands, std::set<std::string>());
}

TEST_F(CompleteRun, Qvd8520WithoutAStripeUnitCertifiesNoStripeTest) {
    const Printer p = kQvd8520;
    EXPECT_EQ(RunAll(p), Ending::kRestarted);
    // Without a stripe unit the form must say that the tests were not carried out, with zero
    // counts. An OK here would certify something that never ran.
    EXPECT_EQ(host.com1.sent,
              Sheet(p) + PassbookV(p) + Cards(p, "SN-1") +
                  MultiPartForm(p, PassbookReport("NON ESEGUITO", "000000", "NON ESEGUITO"), "",
                                {11, 26}));
}

TEST_F(CompleteRun, EndsAtTheAnswerA) {
    Start(kQvd8520, 0);
    AnswerHeading();
    // Only the first passbook question offers A. The answer stops the whole run, not just the
    // passbook, so the sheet is all that was sent.
    host.On("A per abbandonare", "a\r");
    EXPECT_EQ(Station::Run("2 QVD 8520"), Ending::kAwaitsOperator);
    EXPECT_EQ(host.com1.sent, Sheet(kQvd8520));
    EXPECT_TRUE(host.Shows("►     Prova Completa"));
}

TEST(Abandoning, EscAtAnyPromptSendsNothingMoreAndReturnsToTheList) {
    for (const char* prompt :
         {"POSIZIONA IL FOGLIO A4", "STOP (LOCAL)", "TOGLI IL LOCAL", "<<EJECT>>",
          "CARTONCINO A SINISTRA", "CAMPIONE NUMERO  2", "POSIZIONA IL MULTICOPIA"}) {
        SCOPED_TRACE(prompt);
        Station station;
        Bytes sent;
        station.Choose(0, true);
        // The empty answer types nothing, so the prompt stays unconfirmed until the hint about ESC
        // is on the screen.
        station.host.On(prompt, "");
        station.host.On("'ESC' per abbandonare", [&] {
            // The bytes are noted before the keys go out. The Enter typed ahead of Esc must not
            // send anything either, or the comparison after the run fails.
            sent = station.host.com1.sent;
            station.host.Type("\r" + kEscKey);
        });
        EXPECT_EQ(station.Run("2 QVD 7148"), Ending::kAwaitsOperator);
        EXPECT_EQ(station.host.com1.sent, sent);
        EXPECT_FALSE(station.host.com1.open);
        EXPECT_TRUE(station.host.Shows("►     Prova Completa"));
    }
}

TEST(Abandoning, EscInThePortSearchReturnsToTheMainForm) {
    Station station;
    // Neither port has a live printer, so the search goes on to COM2 and waits there until Esc.
    // The port it was trying must be closed again.
    station.host.com1.powered = station.host.com2.powered = false;
    station.host.com2.present = true;
    station.host.On("INIZIO TEST", "\r");
    station.host.On("ATTESA CONNESSIONE CON PORTA SERIALE (COM2:9600,N,8,1)", kEscKey);
    EXPECT_EQ(station.Run("2 DORN 736"), Ending::kAwaitsOperator);
    EXPECT_EQ(station.dialogue.back(), "ERRORE : stampante spenta o scollegata - verificare");
    EXPECT_TRUE(station.host.Shows("INIZIO TEST"));
    EXPECT_FALSE(station.host.com2.open);
}

TEST(Keys, AStrayEnterConfirmsNoLaterInsertion) {
    Station station;
    // With on_sleep removed, the three Enters below are the only keys. The test prints three
    // cards, so if the two spare Enters were kept for later boxes there would be three pages
    // instead of one.
    station.host.on_sleep = nullptr;
    station.Choose(2);
    station.host.On("POSIZIONA IL CARTONCINO", "\r\r\r");
    station.Run("2 DORN 736");
    EXPECT_EQ(station.tray.pages.size(), 1U);
}

TEST(Clicks, TheSecondHalfOfADoubleClickActsOnNoOtherBoxOrForm) {
    using namespace std::chrono_literals;
    // The second click lands one column away after the gap. The inner lambda runs after this one
    // has returned, so it copies the position and holds only the host by reference.
    const auto click_twice = [](FakeHost& host, Duration gap, int row, int column) {
        host.Type(ClickAt(row, column));
        host.After(gap, [=, &host] { host.Type(ClickAt(row, column + 1)); });
    };
    // At 150 ms the second click belongs to the first and must be dropped; at 600 ms it is a click
    // of its own. Enter prints card one and the first click card two, so a third page appears only
    // with the longer gap.
    for (const auto gap : {150ms, 600ms}) {
        Station cards;
        cards.host.on_sleep = nullptr;
        cards.Choose(2);
        cards.host.On("POSIZIONA IL CARTONCINO", "\r");
        // The second card is short: the next box is there before the second click.
        cards.host.After(10s, [&] { click_twice(cards.host, gap, 14, 40); });
        cards.Run("2 DORN 736");
        EXPECT_EQ(cards.tray.pages.size(), gap == 150ms ? 2U : 3U);

        Station leaving;
        leaving.host.on_sleep = nullptr;
        leaving.host.On("INIZIO TEST", "\r");
        // The first click leaves the list. The second falls on the main form at the same spot,
        // where a click opens the information, which must happen only after the longer gap.
        leaving.host.On("FINE PROVE", [&] { click_twice(leaving.host, gap, 22, 70); });
        leaving.Run("2 DORN 736");
        EXPECT_EQ(leaving.host.Shows("UTILIZZO DELLA TASTIERA"), gap == 600ms);
    }
}

TEST(SerialNumber, HasAtMostFifteenCharactersAndIsNotKeptForTheNextPrinter) {
    Station station;
    station.Choose(1);
    // The first entry has sixteen characters and is refused; the second has fifteen and is
    // printed.
    station.host.On("Matricola :", "1234567890123456\r123456789012345\r");
    station.host.After(std::chrono::minutes(1),
                       [&] { station.host.Type(kDownKey + kDownKey + "\r"); });
    station.host.On("►03", [&] {
        EXPECT_TRUE(station.host.com1.sent.ends_with(Cards(kQvd8520, "123456789012345")));
        // Cleared so that the comparison after the run sees only the second set of cards. Esc goes
        // back to the main form, and starting again must forget the serial number.
        station.host.com1.sent.clear();
        station.host.Type(kEscKey + "\r");
    });
    station.host.On("INIZIO TEST", "\r");
    station.host.On("Elenco Test", ClickAt(8, 10) + ClickAt(8, 10));
    station.Run("2 QVD 8520");
    EXPECT_EQ(station.host.com1.sent, Cards(kQvd8520, ""));
    EXPECT_EQ(station.List(), "01 02 03 19 22 ");
}

TEST(Parallel, CancelRestartsWithoutPrintingAndAFailureReturns) {
    Station cancelled;
    // The spare Enter arrives before the paper box and must not confirm it, or a page would reach
    // lpt1.
    cancelled.host.On("TEST PARALLELA", kShiftTabKey + "\r\r");  // one Enter too many
    cancelled.host.On("Introdurre un foglio A4", kEscKey);
    EXPECT_EQ(cancelled.Run("2 DORN 736"), Ending::kRestarted);
    EXPECT_EQ(cancelled.host.lpt1, "");

    Station failing;
    // The port takes 100 bytes, less than the page, so the write fails midway. The Enter five
    // seconds later closes the error box, and the list returns with its pointer on the same test.
    failing.host.lpt1_room = 100;
    failing.Choose(6);
    failing.host.After(std::chrono::seconds(5), [&] { failing.host.Type("\r"); });
    EXPECT_EQ(failing.Run("2 DORN 736"), Ending::kAwaitsOperator);
    EXPECT_EQ(failing.dialogue,
              (Dialogue{kParallelBox,
                        "Stampante non collegata, o in local, o senza interfaccia parallela"}));
    EXPECT_TRUE(failing.host.Shows("►22"));
}

}  // namespace
