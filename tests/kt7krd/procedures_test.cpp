// The procedures against printers that fail, and those that the forms do not reach.
#include "kt7krd/procedures/procedures.h"

#include "kt7krd/banco/chiamate/cheque.h"
#include "kt7krd/banco/chiamate/configuration.h"
#include "kt7krd/banco/chiamate/field_editor.h"
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/forms/prove.h"
#include "tests/kt7krd/bench.h"
#include "tests/kt7krd/expected.h"

namespace kt7krd {
namespace {

using namespace platform;
using Procedures = Bench;

const Bytes kRead = B("«1B 5B 22 72»");

Bytes StripeData(const Bytes& data) {
    return B("r«02»=") + data + B("?«03»");
}

// Works on its own copy, so the difference in size from the original is the number of prompts.
Dialogue WithoutPrompts(Dialogue dialogue) {
    std::erase_if(dialogue, [](const std::string& text) { return Contains(text, "POSIZIONA"); });
    return dialogue;
}

TEST_F(Procedures, FailedWritesReadsAndSamplesEndUpAsKoOnTheReport) {
    banco.Edizione = "QVD 8520";
    banco.Matricola = "SN-1";
    Configure(3);
    // One reply for each of the five records. The second write fails; the silence after the fourth
    // is not counted as a failure, so its read goes ahead.
    auto writes = RepliesTo("[#r", {"[0#r", "[1#r", "[0#r", "", "[0#r"});
    // Four reads follow the four writes that did not fail: record 1 matches, the next stripe is
    // blank, record 4 matches, and record 1 in place of 5 is an error, so 4 reads and 2 failed.
    // Sample 2 is refused in place of sample 1, which then reads well. For sample 2 comes first
    // something that is no sample, then an LRC error, which counts. Sample 3 is good: 2 read, 1
    // failed.
    auto reads = RepliesTo(kRead, {
                                      StripeData(expected::StripeRecord(1)),
                                      "[0;3\"r",
                                      StripeData(expected::StripeRecord(4)),
                                      StripeData(expected::StripeRecord(1)),
                                      // The samples.
                                      StripeData(Repeat("2", 37)),
                                      StripeData(Repeat("1", 37)),
                                      "[\"r",
                                      "[0;1\"r",
                                      StripeData(Repeat("3", 37)),
                                  });
    scripted.answer = [&](BytesView bytes) { return writes(bytes) + reads(bytes); };
    // Left by an earlier run.
    banco.ScrittureEseguite = banco.ScrittureErrate = banco.LettureEseguite = 10;
    banco.LettureErrate = banco.CampioniLetti = banco.CampioniErrati = 10;
    host.On("REGISTRAZIONE N. 3 IN CORSO", "");
    host.On(" LETTURA N. 2 IN CORSO", "");
    Call([](Banco& bench) {
        ProvaMagneticaLibretto(bench, "V");
        ProvaLibrettiCampione(bench);
    });

    EXPECT_EQ(WithoutPrompts(dialogue),
              (Dialogue{
                  "Errore di scrittura, verificare il libretto",
                  "Errore di lettura : libretto vergine\n\nVerifica il libretto",
                  "Errore di lettura :\n\nVerifica il libretto",
                  ("Nr. REGISTRAZIONI ESEGUITE = 5\nNr. REGISTRAZIONI ERRATE   = 1\n\n"
                   "Nr. LETTURE       ESEGUITE = 4\nNr. LETTURE       ERRATE   = 2"),
                  "Hai introdotto il libretto Canpione nr. 2\nal posto del libretto canpione nr. 1",
                  "Il libretto introdotto non e' un libretto campione\n\nVerifica e riprova 2",
                  "Errore di lettura : LRC error\n\nVerifica il libretto",
                  "Nr. Libretti Letti = 2\nNr. REGISTRAZIONI ERRATE   = 1",
              }));
    // After the failed second write the passbook is ejected and the next setup follows, with no
    // read request between.
    EXPECT_TRUE(Contains(host.com1.sent, expected::StripeRecord(2) + B("?«03 0C 1B»[2;2")));

    Forget();
    ProvaMulticopia(banco, true);
    EXPECT_EQ(host.com1.sent, expected::MultiPartForm(
                                  expected::kQvd8520,
                                  expected::PassbookReport("KO", "514221", "KO"), "", {11, 26}));

    // A printer that cannot write is never asked to read, so it has no failed read.
    scripted.answer = RepliesTo("[#r", std::vector<Bytes>(5, "[1#r"));
    // The figures become 550021: five writes, all failed, and no reads. The samples keep their 2
    // and 1, because this procedure leaves them alone.
    ProvaMagneticaLibretto(banco, "V");
    Forget();
    ProvaMulticopia(banco, true);
    EXPECT_EQ(host.com1.sent, expected::MultiPartForm(
                                  expected::kQvd8520,
                                  expected::PassbookReport("KO", "550021", "KO"), "", {11, 26}));
}

TEST_F(Procedures, ADoubledEnterOnAnErrorBoxConfirmsNoInsertion) {
    banco.Edizione = "QVD 8520";
    Configure(3);
    // The first Enter closes the box; the second must not answer the next prompt, or a sample
    // would be read before it is inserted.
    host.On("Errore di lettura", "\r\r");
    ProvaLibrettiCampione(banco);
    EXPECT_EQ(dialogue.size() - WithoutPrompts(dialogue).size(), 3U);
}

TEST_F(Procedures, ASilentPrinterFailsEveryRead) {
    banco.Edizione = "QVD 8520";
    Configure(3);
    ProvaMagneticaLibretto(banco, "V");
    // Each of the five records costs about 36 seconds of waiting.
    EXPECT_NEAR(host.Seconds(), 5 * 36, 1);
    ProvaLibrettiCampione(banco);
    // Silence is not a failed write: no write errors, but five failed reads, and three failed
    // samples.
    EXPECT_EQ(std::tuple(banco.ScrittureErrate, banco.LettureErrate, banco.CampioniLetti,
                         banco.CampioniErrati),
              std::tuple(0, 5, 0, 3));
}

TEST_F(Procedures, TheStripeUnitAndTheStitchingSetTheMargin) {
    banco.Edizione = "QVD 8520";
    banco.aligned_right = true;
    host.com1.Plug(printer);
    Configure(3);
    ProvaMagneticaLibretto(banco, "H");
    EXPECT_EQ(host.com1.sent, expected::StripeTest(expected::kQvd8520, B("«1B 6C 1C»")));

    Forget();
    // Replaces all 21 flags: position 2 is on and position 3 off again. The margin goes from 28 to
    // 38 (1C to 26), and the prompt says VERTICALE although "H" was asked for.
    banco.Configurazione = "01" + Repeat("0", 19);
    ProvaMagneticaLibretto(banco, "H");
    EXPECT_EQ(host.com1.sent, expected::StripeTest(expected::kQvd8520, B("«1B 6C 26»")));
    EXPECT_TRUE(dialogue.front().starts_with("POSIZIONA IL LIBRETTO MAGNETICO VERTICALE\n"));
    Forget();
    ProvaLibrettiCampione(banco);
    EXPECT_TRUE(host.com1.sent.starts_with(B("«1B 40 1B 5B 31 24 74 1B 6C 26»")));
}

TEST_F(Procedures, ThePassbookPromptNamesItsSideOnADorn736Too) {
    banco.Modello = "DORN 736";
    ProvaStampaLibretto(banco);
    EXPECT_EQ(dialogue.back(),
              " POSIZIONA IL LIBRETTO A SINISTRA (Stampa su libretto) e premi 'ENTER'");
}

TEST_F(Procedures, TheChequeLinesOfTheReport) {
    banco.Edizione = "QVD 8520";
    banco.Matricola = "SN-1";
    // The figures decide the verdicts: no CMC7 read gives NON ESEGUITO, one failure in two E13B
    // reads gives KO.
    banco.LettureE13b = 2;
    banco.LettureErrateE13b = 1;
    Configure(4);
    ProvaMulticopia(banco, true);
    EXPECT_EQ(
        host.com1.sent,
        expected::MultiPartForm(expected::kQvd8520,
                                expected::PassbookReport("NON ESEGUITO", "000000", "NON ESEGUITO"),
                                "\n\n\n   - Test Letture magn. CMC7 : NON ESEGUITO\r\n"
                                "         - Numero di letture   eseguite :  0\r\n"
                                "         - Numero di letture   errate   :  0\r\n\n"
                                "   - Test Letture magn. E13B : KO\r\n"
                                "         - Numero di letture   eseguite :  2\r\n"
                                "         - Numero di letture   errate   :  1\r",
                                {11, 19}));
}

TEST_F(Procedures, AWrongMarkerReplyIsShownAndUndoesAnEarlierPass) {
    banco.Modello = "DORN 736";
    const std::string error = "Errore Lettura Marker";
    // The first reply passes: seven bytes, the last four 00 11 16 9D. When the end differs, the
    // box shows the last four bytes as screen characters and then every byte in decimal, so 11 16
    // 9C appears as 17 22 156. The last reply has the right four bytes with none before them, and
    // its box shows no bytes.
    const std::vector<std::pair<Bytes, Dialogue>> cases{
        {B("abc«00 11 16 9D»"), {}},
        {B("«00 00 00 00 11 16 9C»"), {error, " ◄▬£ 0 0 0 0 17 22 156"}},
        {B("abc«0D 0A 1B 0A»"), {error, "♪◙←◙ 97 98 99 13 10 27 10"}},
        {B("«00 11 16 9D»"), {error}},
    };
    // The good case must stay first: it gives the later ones an earlier OK to undo, and its reply
    // is what gets injected before each request.
    for (const auto& [reply, messages] : cases) {
        Forget();
        scripted.answer = RepliesTo("}m", {reply});
        // What came before the request must not be judged, however good it looks.
        host.On("FOGLIO MARKER", [&] { host.com1.Inject(cases.front().first); });
        ProvaMarker(banco);
        EXPECT_EQ(WithoutPrompts(dialogue), messages);
        EXPECT_EQ(host.com1.sent, expected::Marker());
        ProvaMulticopia(banco, true);
        EXPECT_TRUE(Contains(host.com1.sent, messages.empty() ? "marker : OK" : "marker : KO"));
    }
}

TEST_F(Procedures, EveryOutcomeOfTheLogoStore) {
    // No value in `file` means that logo1.prn does not exist, unlike an empty string. `sent` is
    // what follows the first removal and the list request.
    struct Case {
        std::optional<Bytes> file;
        Bytes list_reply, store_reply, sent;
        Dialogue messages;
    };
    // After three bytes the list reply holds a count, low byte first, and then that many ids. A
    // case below announces two ids and brings one, which is an error.
    const Bytes none = B("abc«00 00»");
    const Bytes logo = Repeat("x", 300);
    const Bytes remove = B("«1B 7D 6C 00»");
    const Bytes store = B("«1B 7D 65 01 2C 01»") + logo;
    const std::string failed = "Errore memorizzazione Logo";
    // The fourth byte of the store reply decides: 01 prints the logo, 02 means already stored, 00
    // failed, and 03 or 07 give neither a print nor a message. Files up to 32767 bytes (FF 7F) are
    // sent; one byte more is refused before the store command. The closing removal goes out
    // whenever the list reply was good.
    const std::vector<Case> cases{
        {logo, none, B("«00 00 00 01»"), store + B("«1B 7D 66 01»") + remove, {}},
        {"", none, B("«00 00 00 07»"), B("«1B 7D 65 01 00 00»") + remove, {}},
        {logo, none, B("«01 00 00 02»"), store + remove, {"Errore Logo già memorizzato"}},
        {logo, none, B("«01 01 01 00»"), store + remove, {failed}},
        {logo, none, B("«01 01 01»"), store + remove, {"Test stampa logo errata"}},
        {logo, "abcd", "", "", {"Errore Richiesta logo memorizzati"}},
        {logo, B("abc«02 00 01»"), "", "", {"Errore Richiesta logo memorizzati"}},
        {std::nullopt, none, "", remove, {failed + "\nlogo1.prn: No such file or directory"}},
        {Repeat("x", 32768), none, "", remove, {failed + "\nlogo1.prn: File too large"}},
        {Repeat("x", 32767),
         none,
         B("abc«03»"),
         B("«1B 7D 65 01 FF 7F»") + Repeat("x", 32767) + remove,
         {}},
    };
    ApriPortaSeriale(banco);
    for (const Case& c : cases) {
        Forget();
        host.files.clear();
        if (c.file) host.files["logo1.prn"] = *c.file;
        // The lambda refers to `c`, which lives for one pass, so the answer must be replaced
        // before anything is sent after the loop.
        scripted.answer = [&](BytesView bytes) {
            return Contains(bytes, "}h")   ? c.list_reply
                   : Contains(bytes, "}e") ? c.store_reply
                                           : "";
        };
        ProvaLogo(banco);
        EXPECT_EQ(host.com1.sent, remove + B("«1B 7D 68»") + c.sent);
        EXPECT_EQ(dialogue, c.messages);
    }

    // Replies to removal, list and store, in that order. An id is shown as '0' plus its value, so
    // 0A appears as a colon.
    scripted.answer = RepliesTo("\x1B}", {"", B("abc«02 00 01 0A»"), B("abc«01»")});
    host.files["logo1.prn"] = logo;
    ProvaLogo(banco);
    EXPECT_EQ(banco.Messag.LabMess.caption,
              "Attendere :\r\n    - Cancellazione Logo id = 1\r\n    - Richiesta Logo Memorizzati"
              "      Id logo memorizzati : 1, :,    - Caricamento logo\r\n    - Stamapa Logo\r\n"
              "    - Cancellazione Logo\r\n");
    EXPECT_TRUE(Panel().ends_with("- Stamapa Logo\n- Cancellazione Logo"));
}

TEST_F(Procedures, TheJournalAndLineSixAreListedByTheirOptions) {
    Configure(4);
    Configure(10);
    Form main_form(banco.desktop, {});
    ProveForm prove(banco, main_form);
    prove.FillList(CreaMascheraTest(banco));
    prove.Show();
    host.Type("\t" + Repeat(kDownKey, 5) + "\r");
    host.On("►06 * Lettura/Scrittura OCR", "");
    host.Run([&] { banco.desktop.Run(); });
    host.Type(kDownKey + "\r");
    host.Run([&] { banco.desktop.Run(); });
    EXPECT_EQ(dialogue,
              (Dialogue{"ERRORE : NESSUN TESTO SELEZIONATO",
                        " POSIZIONA LA CARTA SUL GIORNALE\n QUANDO PRONTO PREMI 'ENTER/INVIO'"}));
    EXPECT_EQ(host.com1.sent, expected::Journal());
    EXPECT_FALSE(prove.OPTAUTOMATICO.visible || prove.OPTAUTOMATICO.Selected());
}

struct Cheques : Bench {
    Cheques() { ApriPortaSeriale(banco); }
    Ending Insert() {
        return Call([&](Banco& bench) { InserisciAssegno(bench, "Prova", prove.OPTAUTOMATICO); });
    }

    const Bytes ready = B("«1B 7D 72 40 1B 5A»");
    const Bytes missing = B("«1B 7D 72 36 1B 5A»");
    const Bytes status = B("«1B 6A»");
    const Bytes request = B("«1B 55 71 1B 55 51»");
    Form main_form{banco.desktop, {}};
    ProveForm prove{banco, main_form};
};

TEST_F(Cheques, TheStatusComesWithoutItsSequenceAndSilenceIsAPrinterOff) {
    // LeggiStato cuts the six bytes of `ready` off the reply; "ab" has no such ending and counts
    // as a printer that is off.
    scripted.answer = RepliesTo(status, {"abc" + ready, "ab"});
    EXPECT_EQ(LeggiStato(banco), "abc");
    EXPECT_EQ(Call(LeggiStato), Ending::kRestarted);
    EXPECT_EQ(dialogue, Dialogue{kPrinterOffMessage});
}

TEST_F(Cheques, AManualInsertionSetsUpWaitsAndRetries) {
    // Thirteen commands take these replies in turn. The first status is missing, so the setup
    // string is sent, and the next status is ready. "no!" refuses the request, so 1B 6C and a new
    // request follow, which 1B 72 25 accepts. After 1B 55 43 the status is missing again; Enter in
    // the box leads to 1B 6C, a status check and the whole request once more.
    scripted.answer = RepliesTo("\x1B", {missing, "abc", ready, "no!", "", B("«1B 72 25»"), "",
                                         missing, "", ready, B("«1B 72 25»"), "", ready});
    host.On(" INSERIRE L'ASSEGNO ", [&] {
        EXPECT_TRUE(host.Shows(" Prova ") && host.Shows("Introduzione : ")) << host.Text();
    });
    host.On("Assenza documento, ripristinare l'anomalia.", "\r");
    EXPECT_EQ(Insert(), Ending::kReturned);
    const Bytes accept = request + B("«1B 55 43»") + status;
    EXPECT_EQ(host.com1.sent, status + B("«1B 6C 1B 7D 41 40 41 1B 5A 1B 6A»") + status + request +
                                  B("«1B 6C»") + accept + B("«1B 6C»") + status + accept);
    EXPECT_EQ(
        banco.Messag.LabMess.caption,
        "Attendere prego : test in esecuzione\r\n\nIntroduzione : INTRODUTTORE MANUALE ASSEGNI\r\n"
        "Espulsione   : INTRODUTTORE MANUALE ASSEGNI");
}

TEST_F(Cheques, TheWaitForTheChequeHasNoLimitButEsc) {
    scripted.answer = RepliesTo(status, {ready});
    // A ready status needs no setup string, and the unanswered request is not repeated in five
    // minutes.
    host.After(std::chrono::minutes(5), [&] { host.Type(kEscKey); });
    EXPECT_THROW(Insert(), Abandoned);
    EXPECT_EQ(host.com1.sent, status + request);
    EXPECT_EQ(banco.Messag.LabMess.bounds.height, 6);
}

TEST_F(Cheques, TheFeederNeedsNoPromptAndCancelRestarts) {
    prove.OPTAUTOMATICO.Select();
    Configure(12);
    // Each insertion checks the status twice: ready both times for the first, ready and then
    // missing for the second. No request goes out, and Esc in the box sends 1B 40.
    scripted.answer = RepliesTo(status, {ready, ready, ready, missing});
    Insert();
    EXPECT_TRUE(banco.Messag.LabMess.caption.ends_with(
        "ALIMENTATORE AUTOMATICO ASSEGNI\r\nEspulsione   : RACCOGLITORE DI SINISTRA"));
    host.On("Retry", kEscKey);
    EXPECT_EQ(Insert(), Ending::kRestarted);
    EXPECT_EQ(dialogue, Dialogue{"SPEGNERE E RIACCENDERE LA STAMPANTE"});
    EXPECT_EQ(host.com1.sent, Repeat(status, 4) + B("«1B 40»"));
}

TEST_F(Procedures, TheFieldEditorsKeys) {
    struct Case {
        Bytes text;
        int mode;
        std::string keys;
        Bytes edited;
        int beeps;
    };
    // Up, Down and Enter all end the edit. Mode 2 takes Tab and Esc as text, while { stays out.
    // Mode 1 keeps 0, 9 and > from the last row and beeps five times, for a, /, ?, Tab and Page
    // Up.
    const std::vector<Case> cases{
        {"ab   ", 0, kEndKey + kRightKey + "c" + kUpKey, "abc", 0},
        {"     ", 0, "\x7F" + kLeftKey + kRightKey + kDeleteKey + kInsertKey + kDownKey, "", 4},
        {"abcde", 0, kInsertKey + kEndKey + "xy\r", "abcdy", 1},
        {"abc", 0, kDeleteKey + "x\r", "bx", 0},
        {"abc", 0,
         kEndKey + kDeleteKey +
             "\x7F"
             "\x7F\r",
         "a", 0},
        {"abc", 2, kRightKey + kInsertKey + kEndKey + "\x7F" + kHomeKey + "\t" + kEscKey + "{\r",
         B("«09 1B»c"), 1},
        {"", 1, "a0/9>?\t\x1B[5~\r", "09>", 5},
    };
    // Taken by value, since EditaCampo changes the text in place.
    for (Case c : cases) {
        host.beeps = 0;
        banco.console.Cls();
        banco.console.Locate(25, 1);
        banco.console.Print("message");
        banco.console.Locate(3, 4);
        host.Type(c.keys);
        EditaCampo(banco.console, c.text, 5, c.mode);
        EXPECT_EQ(c.text, c.edited);
        EXPECT_EQ(host.beeps, c.beeps) << c.edited;
        EXPECT_TRUE(host.RowBegins(3, PadRight(c.edited, 6), 4));
        EXPECT_EQ(host.Row(25), "");
        // The cursor is back at the start of the field: Locate(3, 4) counted from zero.
        EXPECT_EQ(host.screen.cursor, (Point{2, 3}));
    }
}

TEST_F(Procedures, AFieldOfNoLengthTakesNoCharacter) {
    Bytes text = "ab";
    // With a length of 0, Delete still shortens "ab" to "b", but x and y are refused.
    host.Type(kRightKey + "x" + kInsertKey + kDeleteKey + "y\r");
    EditaCampo(banco.console, text, 0, 0);
    EXPECT_EQ(text, "b");
    EXPECT_EQ(host.beeps, 3);
}

TEST_F(Procedures, TheSignalIsFourTonesOfOneTick) {
    SuonaSegnale(banco.console);
    // Each tone is followed by 0 for silence, and each lasts one timer tick, at 18.2 ticks a
    // second.
    EXPECT_EQ(host.sounds, (std::vector{987, 0, 783, 0, 659, 0, 523, 0}));
    EXPECT_NEAR(host.Seconds(), 4 / 18.2, 0.001);
}

}  // namespace
}  // namespace kt7krd
