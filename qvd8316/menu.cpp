/*
 * Reads the port and line settings, then shows the menu and runs the chosen tests until the
 * operator enters 99. Each choice opens the link, runs one test or tests 2 to 9 in order, and
 * closes the link again. The Banco object carries the state that the tests share: the link, the
 * screen, the read verdicts and whether the printer has the magnetic unit. Both settings are read
 * before the first menu is drawn, so an unusable one ends the program with nothing on the screen.
 */
#include "qvd8316/menu.h"

#include <stdexcept>
#include <system_error>

#include "platform/text/numbers.h"
#include "qvd8316/banco/moduli.h"
#include "qvd8316/banco/screen.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

constexpr int kNoChoice = 0;
constexpr int kFullRun = 1;
constexpr int kFirstTest = 2;
// Tests carry the numbers shown on the menu, from kFirstTest to this one. A new test needs a
// higher limit here, a row in ShowMenu and a case in RunTest.
constexpr int MassimoTest = 9;
constexpr int kQuit = 99;

// Takes the text before the first comma of the first line, so "2,9600" gives port 2. Text that is
// not a number gives 0 and is not refused here.
int ReadPortNumber(Host& host) {
    Bytes content;
    try {
        content = host.ReadFile("porta", 4096);
    } catch (const std::system_error& error) {
        // Only a missing file gets the short message. Other errors pass on unchanged, and
        // std::system_error is itself a std::runtime_error, as callers expect.
        if (error.code() != std::errc::no_such_file_or_directory) throw;
        throw std::runtime_error("porta: File not found");
    }
    if (content.empty()) throw std::runtime_error("porta: Input past end of file");
    const Bytes TestoPorta = Split(FirstLine(content), ',').front();
    return IntegerValue(TestoPorta).value_or(0);
}

// Text that does not parse and text that parses with other than 8 data bits end in the same
// exception.
LineSettings ReadLineSettings(const Host& host) {
    const std::string text = host.Setting("KT7_LINE", "9600,N,8,1");
    const auto settings = LineSettings::Parse(text);
    // The frames carry bytes above 7F.
    if (settings && settings->data_bits == 8) return *settings;
    throw std::runtime_error("KT7_LINE: \"" + text +
                             "\" is not valid. Give a standard speed from 300 to 115200, the "
                             "parity (N, E, O, M or S), 8 data bits and 1 or 2 stop bits, as in "
                             "9600,N,8,1");
}

void ShowMenu(Banco& banco) {
    const Bytes title = " COLLAUDO KT7 (QVD8316) - Rel. 2.0 rev 001  17/06/1998";
    const Bytes TitoloMenu = Blanks((Screen::kColumns - Length(title)) / 2) + title;
    banco.console.Cls();
    banco.console.SetColours({kBlack, kGrey});
    ShowRow(banco, 1, TitoloMenu);
    banco.console.SetColours({kGrey, kBlack});
    ShowRow(banco, 3, " 1 -  Prova completa");
    ShowRow(banco, 4, " 2 -  Prova stampa su foglio A4");
    ShowRow(banco, 5, " 3 -  Prova stampa cartoncino");
    ShowRow(banco, 6, " 4 -  Prova stampa su libretto");
    ShowRow(banco, 7, " 5 -  Prova di scrittura magnetica");
    ShowRow(banco, 8, " 6 -  Prova di lettura magnetica");
    ShowRow(banco, 9, " 7 -  Prova lettura libretti campione");
    ShowRow(banco, 10, " 8 -  Prova stampa multicopia");
    ShowRow(banco, 11, " 9 -  Prova interfaccia parallela");
    ShowRow(banco, 15, "99 - FINE PROVA");
}

int AskChoice(Banco& banco) {
    const Bytes RispostaOperatore = Ask(banco, "Digita il numero della prova da eseguire ");
    const int choice = IntegerValue(RispostaOperatore).value_or(kNoChoice);
    // Everything outside 1 to 9 and 99 becomes kNoChoice, which makes the main loop draw the menu
    // again: 12 gives 0, 99 stays 99.
    return choice == kQuit || (choice >= kFullRun && choice <= MassimoTest) ? choice : kNoChoice;
}

void RunTest(Banco& banco, int test, bool ProvaCompleta) {
    // The three stripe tests are skipped without the magnetic unit. This happens only in a full
    // run, because RunChoice takes the unit as present for a single test.
    if (test >= 5 && test <= 7 && !banco.MagneticoPresente) return;
    switch (test) {
        case 2: TestFoglioA4(banco); break;
        case 3: TestCartoncino(banco); break;
        case 4: TestLibretto(banco); break;
        case 5: TestScritturaMagnetica(banco); break;
        case 6: TestLetturaMagnetica(banco); break;
        case 7: TestLibrettiCampione(banco); break;
        case 8: TestMulticopia(banco, ProvaCompleta); break;
        case 9: TestParallela(banco); break;
        default: break;
    }
}

void RunChoice(Banco& banco, int SceltaMenu) {
    const bool full_run = SceltaMenu == kFullRun;
    const int PrimoTest = full_run ? kFirstTest : SceltaMenu;
    const int UltimoTest = full_run ? MassimoTest : SceltaMenu;
    // Verdicts start as false for every choice. Otherwise the multicopy sheet could print those of
    // a printer tested earlier.
    banco.EsitiLettura = banco.EsitiCampione = {};
    banco.link_failed = false;
    // The question is put only in a full run, and any answer but s or S counts as no.
    banco.MagneticoPresente =
        !full_run || UpperCase(Ask(banco, "La stampante ha il magnetico ? ( s/n ) ")) == "S";
    Ask(banco, "Accendere la stampante e premere <ENTER> ");
    ClearPrompt(banco);

    // If the line does not open, no test runs, but the steps after the loop are still taken.
    if (const Result EsitoLinea = ApriLinea(banco); EsitoLinea == Result::kOk) {
        for (int TestCorrente = PrimoTest; TestCorrente <= UltimoTest; ++TestCorrente)
            RunTest(banco, TestCorrente, full_run);
    }
    banco.link.ChiudiCollegamento();

    // The menu is about to wipe the screen. A stripe error may already have wiped the failure.
    if (banco.link_failed) ShowLinkFailure(banco);
    // Tests 6 and 7 leave their verdicts only on the screen, which the next ShowMenu clears, so
    // the operator gets time to read them. A full run has test 8 to print them.
    if (banco.link_failed || SceltaMenu == 6 || SceltaMenu == 7) Pause(banco);
}

}  // namespace

void MainCollaudo(Host& host) {
    Banco banco(host, ReadLineSettings(host));
    banco.PortaCom = ReadPortNumber(host);
    for (int SceltaMenu = kNoChoice; SceltaMenu != kQuit;) {
        ShowMenu(banco);
        SceltaMenu = AskChoice(banco);
        if (SceltaMenu != kNoChoice && SceltaMenu != kQuit) RunChoice(banco, SceltaMenu);
    }
    banco.console.Cls();
    host.Present();
}

}  // namespace qvd8316
