/*
 * Shows the tests that suit the printer and runs the one chosen. FillList builds the lines from
 * the mask and the printer's type, and a double click or Enter passes the selected line to
 * RunLine, which finds the test by the number at its start. The tests share Banco, and one that is
 * given up ends in the handler here, which restores the form. Leaving the list unloads it and
 * brings back the main form.
 */
#include "kt7krd/forms/prove.h"

#include "kt7krd/banco/chiamate/cheque.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/forms/boxes.h"
#include "platform/text/numbers.h"

namespace kt7krd {

using namespace platform;

namespace {

// The first two characters are the test's number, and a "*" marks it as one of the complete run.
struct VoceTest {
    const char* text;
    // The width to which the line is padded. Keep it at 55 or more, because RunLine may take
    // characters from position 55.
    std::size_t length;
    bool offered;
};

// Builds every line and marks those to offer. Tests 01 and 19 stand in two wordings, of which
// exactly one is offered.
std::vector<VoceTest> Voci(const Banco& banco, const Bytes& MascheraTest) {
    // Positions count from 1, so mask(3) reads the character at index 2. All the entries are
    // evaluated for every printer, so the mask needs at least 21 characters. A position need not
    // equal the test's number: test 02 looks at position 3.
    const auto mask = [&](std::size_t position) { return MascheraTest.at(position - 1) == '1'; };
    return {
        {"     Prova Completa (*)", 57, true},
        {"01 * Stampa foglio A4", 57, !banco.IsDorn()},
        {"01 * Stampa foglio A4 + Barcode + Logo", 57, banco.IsDorn()},
        {"02 * Stampa su libretto", 57, mask(3)},
        {"03 * Cartoncino", 57, true},
        {"04 * Lettura e scrittura magnetica su libretto", 59, mask(4)},
        {"05 * Lettura libretti magnetici campione", 59, mask(5)},
        {"06 * Lettura/Scrittura OCR", 59, mask(6)},
        {"10 * Scrittura sul giornale", 57, mask(10)},
        {"11   Scrittura su Sprocket", 57, mask(11)},
        {"12 * Prova Marker", 57, mask(12)},
        {"19 * Stampa Multicopia", 59, !banco.IsDorn()},
        {"19 * Multicopia + Carattere espanso + OCRB", 59, banco.IsDorn()},
        {"21 Controllo Segnale Magnetico (Skew e Jitter)", 57, mask(21)},
        {"22 * Prova interfaccia Parallela", 57, banco.HasParallelInterface()},
    };
}

// The report on the multi-part form must follow the tests that it reports on, and the parallel
// test must come last because it restarts the program.
void RunAll(Banco& banco) {
    // Cleared first, or an earlier test that was given up would end this run at the check below.
    banco.AbbandonoProva = false;
    ProvaFoglioA4(banco);
    if (!banco.IsDorn()) ProvaStampaLibretto(banco);
    if (banco.AbbandonoProva) return;
    // Tests 11 and 21, which carry no star, are not part of this sequence.
    ProvaCartoncino(banco);
    ProvaMagneticaLibretto(banco, "");
    ProvaLibrettiCampione(banco);
    ProvaGiornale(banco);
    ProvaMarker(banco);
    ProvaMulticopia(banco, true);
    ProvaParallela(banco);
}

void RunLine(Banco& banco, const Bytes& line) {
    // "04 * Lettura..." gives 4. The line of the complete run begins with blanks, which give 0 and
    // so select RunAll.
    switch (IntegerValue(line.substr(0, 2)).value_or(0)) {
        case 0: RunAll(banco); break;
        case 1: ProvaFoglioA4(banco); break;
        case 2: ProvaStampaLibretto(banco); break;
        case 3: ProvaCartoncino(banco); break;
        case 4: ProvaMagneticaLibretto(banco, ""); break;
        case 5: ProvaLibrettiCampione(banco); break;
        case 10: ProvaGiornale(banco); break;
        case 11: ProvaSprocket(banco); break;
        case 12: ProvaMarker(banco); break;
        case 19: ProvaMulticopia(banco, false); break;
        case 21: ProvaSkewJitter(banco); break;
        case 22: ProvaParallela(banco); break;
        default:
            MessageBox(banco.desktop, "ERRORE : NESSUN TESTO SELEZIONATO" + line.substr(55, 2));
    }
}

}  // namespace

// Members are built in the order of their declaration: PicTest must precede the label and the list
// placed in it, and feeder_options must precede the reference to its button.
ProveForm::ProveForm(Banco& banco, Form& main_form)
    : Form(banco.desktop, kMaximised),
      BotExitprove(*this, {18, 53, 5, 25}, "NUOVA KT / FINE PROVE", 0),
      PicTest(*this, {0, 0, 23, 53}, {kBlack, kLightBlue}),
      TitoloProve(PicTest, {0, 0, 1, 52}, "", {kBlue, kYellow}, Label::kCentred),
      ListaTest(PicTest, {1, 0, 20, 51}, 3, {kYellow, kBlue}),
      OPTAUTOMATICO(feeder_options.Add(*this, {0, 54, 1, 24}, "Automatico", 4)),
      banco_(banco),
      main_form_(main_form) {
    OPTAUTOMATICO.visible = false;
    BotExitprove.on_click = [this] { BotExitprove_Click(); };
    ListaTest.on_double_click = [this] { ListaTest_DblClick(); };
    ListaTest.on_key_press = [this](int key) { return ListaTest_KeyPress(key); };
}

void ProveForm::FillList(const Bytes& MascheraTest) {
    // Appends to what the list holds, so it must be called once for each time the form is shown.
    // Unloading the form empties the list.
    for (const VoceTest& voce : Voci(banco_, MascheraTest))
        if (voce.offered) ListaTest.AddItem(PadRight(voce.text, voce.length));
}

void ProveForm::Prove_Load() {
    PicTest.visible = true;
}

void ProveForm::BotExitprove_Click() {
    // Unloading also clears the list, so the next printer starts with lines of its own.
    Unload();
    main_form_.Show();
}

// Runs the selected line, for a double click as well as for Enter. The exit button is off
// meanwhile, so that the operator cannot leave the form in the middle of a test.
void ProveForm::ListaTest_DblClick() {
    banco_.ModoProva = 0;
    BotExitprove.enabled = false;
    banco_.Messag.Show();
    banco_.Messag.LabMess.caption = "Attendere prego : test in esecuzione";
    try {
        // With no line selected the text is empty and nothing runs.
        if (!ListaTest.Text().empty()) RunLine(banco_, ListaTest.Text());
    } catch (const Abandoned&) {
        // An Abandoned that leaves a test ends a complete run too, since it passes through RunAll.
        // The flag records it, and the panel and exit button are then restored as after a normal
        // end.
        banco_.AbbandonoProva = true;
    }
    banco_.Messag.Unload();
    BotExitprove.enabled = true;
}

bool ProveForm::ListaTest_KeyPress(int key) {
    if (key == kEscape) BotExitprove.SetFocus();
    if (key == kEnter) ListaTest_DblClick();
    return key == kEscape || key == kEnter;
}

// The two paths are decided separately: a printer with the journal but without the cheque output
// path takes cheques from the feeder and returns them by hand.
void ImpostaIntroduzioneEspulsione(Banco& banco) {
    banco.Introduzione = banco.Has(Option::kJournal) ? kChequeFeeder : kManualCheques;
    banco.Espulsione = banco.Has(Option::kChequeOutputPath) ? kLeftTray : kManualCheques;
}

void RipristinaIntroduzioneEspulsione(Banco& banco) {
    // The same values that the main form sets when it loads.
    banco.Introduzione = banco.Espulsione = kManualCheques;
}

}  // namespace kt7krd
