/*
 * Runs the main form of the test program. Run builds the shared Banco and the form, and loading
 * the form reads the command line into Banco and adapts the screen to the printer. The start
 * button then stores the alignment and line settings, checks that the link opens, has the
 * configuration analysed and hands over to the list of tests, which shows this form again when the
 * operator leaves it. All of these steps pass their results on through the same Banco.
 */
#include "kt7krd/forms/main_krd.h"

#include "kt7krd/banco/chiamate/cheque.h"
#include "kt7krd/banco/chiamate/configuration.h"
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/forms/prove.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

using namespace platform;

namespace {

const Bytes kRelease = "1.2 REV 004";
constexpr int kPrinterTypes = 30;
constexpr int kEnabledPrinterTypes = 6;
constexpr Colours kOnForm{kBlack, kCyan};

// Splits the line into station, edition and model. "2 QVD 7148" gives station "2" and edition "QVD
// 7148", and "2 DORN 736" gives station "2" and model "DORN 736". The text is put in upper case
// first, so the operator may type it either way.
void ReadCommandLine(Banco& banco, BytesView command_line) {
    Bytes line = UpperCase(TrimLeft(command_line));
    banco.PostoLavoro = line.substr(0, 1);
    if (const std::size_t edition = line.find("QVD"); edition != Bytes::npos) {
        banco.Edizione = line.substr(edition);
        // The edition is cut off so that it is not taken for a model as well.
        line.resize(edition);
    }
    const std::size_t blank = line.find(' ');
    // What is left of "2 QVD 7148" is "2 ", which is too short to hold a model, so Modello keeps
    // its value. Without a blank the whole line becomes the model.
    if (line.size() > 2) banco.Modello = blank == Bytes::npos ? line : line.substr(blank + 1);
}

Bytes InformationText() {
    const Bytes rule = Repeat("\xC4", 68) + CrLf + Lf;
    return "Corvinda - Progetto mezzi e software di collaudo\r\n"
           "         - Per assistenza rivolgersi al reparto collaudo\r\n\n" +
           rule +
           "UTILIZZO DELLA TASTIERA : \r\n"
           "        'TAB' ..........   per spostarsi al tasto successivo\r\n"
           "        'SHIFT' 'TAB' ..   per spostarsi al tasto precedente\r\n"
           "        '\x18' e '\x19'......... per selezionare il test da eseguire\r\n"
           "        'ENTER' o 'INVIO'  per confermare la scelta\r\n\n" +
           rule +
           "Rel. 1.1  del 27/10/1995\r\n"
           "A cura del gruppo software di collaudo";
}

// The start screen. Its handlers are set in the constructor, but what depends on the printer waits
// for the load, when the command line is read.
class MainBrunsal : public Form {
public:
    MainBrunsal(Banco& banco, BytesView command_line)
        : Form(banco.desktop, kMaximised, "", {kYellow, kCyan}),
          banco_(banco),
          command_line_(command_line) {
        for (int i = 0; i < kPrinterTypes; ++i) {
            // The options fill three columns of ten rows: number 13 goes to row 4, column 25. Row
            // 0 is left to the heading in Label4.
            OptTipoPrinter.Add(Picture1, {i % 10 + 1, 25 * (i / 10), 1, 24}, "", i).on_key_press =
                [this](int key) { return OptTipoPrinter_KeyPress(key); };
        }
        // The last option is one that the load disables and leaves without a caption, so none of
        // the types that can be chosen starts out selected.
        OptTipoPrinter[kPrinterTypes - 1].Select();
        OptAligment.Add(Picture2, {0, 0, 1, 21}, "Allineamento Sx", 30);
        OptAligment.Add(Picture2, {1, 0, 1, 21}, "Allineamento Dx", 31);
        for (int i : {0, 1})
            OptAligment[i].on_key_press = [this](int key) { return OptAligment_KeyPress(key); };

        BotOk.on_click = [this] { BotOk_Click(); };
        BotEsc.on_click = [this] { BotEsc_Click(); };
        BotParallela.on_click = [this] { BotParallela_Click(); };
        Info.on_click = [this] { Info_Click(); };
    }

private:
    void OnLoad() override { MainBrunsal_Load(); }

    void MainBrunsal_Load() {
        // Comes first, so that the station, edition and model are in Banco before the questions
        // about the printer below.
        ReadCommandLine(banco_, command_line_);
        if (banco_.IsDorn()) {
            caption = "MIRALDA - DORN 736 : collaudo finale (rel." + kRelease + ")";
            // This printer gets neither the type list nor the alignment choice. The three
            // instructions move up into the room that this leaves.
            Picture1.visible = Picture2.visible = Label5.visible = false;
            Label1.bounds.top = 8;
            Label2.bounds.top = 10;
            Label3.bounds.top = 12;
        } else {
            const Bytes edition = banco_.IsQvd8520() ? banco_.Edizione + " - Kavor VR4180" : "KRD";
            caption = "Collaudo - Corvinda Kt7 " + edition + " - Rel." + kRelease;
        }
        BotParallela.visible = banco_.HasParallelInterface();

        banco_.Introduzione = banco_.Espulsione = kManualCheques;
        // Port 0 stands for no choice yet and becomes 1; a port set earlier is kept.
        if (banco_.PortaCom == 0) banco_.PortaCom = 1;

        OptTipoPrinter[0].caption = "/10 Base";
        OptTipoPrinter[1].caption = "/12 Base+Magnetico Or.";
        for (int i = 0; i < kPrinterTypes; ++i)
            OptTipoPrinter[i].enabled = i < kEnabledPrinterTypes;
        OptAligment[0].Select();
        desktop_.active_border = Colours{kBlack, kBlack};
    }

    // Starts a session with one printer. If the link cannot be opened it shows a message and
    // returns with this form still in place, so the operator can simply press the button again.
    void BotOk_Click() {
        // This is another printer: its card must not carry the serial number of the last one.
        banco_.Matricola.clear();
        // Alignment and line settings are stored before FindPrinter opens the link.
        banco_.aligned_right = OptAligment[1].Selected();
        banco_.ParametriCom = "9600,N,8,1";
        if (!FindPrinter()) {
            MessageBox(desktop_, kPrinterOffMessage);
            return;
        }
        AnalizzaConfigurazione(banco_, OptTipoPrinter, Prove.TitoloProve);
        // The mask is made after the analysis, and FillList only appends. The list starts empty on
        // each visit because ProveForm clears it when it unloads.
        Prove.FillList(CreaMascheraTest(banco_));

        Hide();
        // The load set both paths for cheques; from here on the tests start from manual sheets.
        banco_.Introduzione = banco_.Espulsione = kManualSheets;
        Prove.Show();
        Prove.ListaTest.SetFocus();
        // Entry 0 is the complete run, which is offered for every printer, so this index exists.
        Prove.ListaTest.ListIndex = 0;
    }

    // Opens the link only to learn the port; despite what the panel says, nothing is sent.
    // False when the operator gives up.
    bool FindPrinter() {
        // Closes the port first, so that the link below is opened afresh with the settings just
        // stored.
        ChiudiPortaSeriale(banco_);
        banco_.Messag.Show();
        banco_.Messag.LabMess.caption =
            "ATTENDERE PREGO : Printer Reset ed analisi della configurazione";
        bool found = true;
        try {
            // The link lives only to the end of the try block. Its construction is the check, and
            // giving up there arrives as Abandoned.
            const OpenLink link(banco_);
            desktop_.Refresh();
        } catch (const Abandoned&) {
            found = false;
        }
        // Reached on both outcomes, because Abandoned is caught above; otherwise the waiting panel
        // would stay on the screen.
        banco_.Messag.Unload();
        return found;
    }

    void BotEsc_Click() { Unload(); }
    void BotParallela_Click() { ProvaParallela(banco_); }
    void Info_Click() { MessageBox(desktop_, InformationText()); }

    // Enter leads the operator through the form: from the type to the alignment now selected, and
    // from there to the start button.
    bool OptTipoPrinter_KeyPress(int key) {
        if (key == kEnter) OptAligment[OptAligment[0].Selected() ? 0 : 1].SetFocus();
        return key == kEnter;
    }

    bool OptAligment_KeyPress(int key) {
        if (key == kEnter) BotOk.SetFocus();
        return key == kEnter;
    }

    Banco& banco_;
    // A copy of its own, because the text is not read until the form loads.
    Bytes command_line_;
    // Built while this form is still under construction, which works because ProveForm only stores
    // the reference to it. It must stay below banco_, which it uses at once.
    ProveForm Prove{banco_, *this};

    PictureBox Picture1{*this, {0, 1, 13, 76}};
    Label Label4{Picture1,
                 {0, 0, 1, 73},
                 "Selezione Tipo di Stampante",
                 {kBlack, kLightGreen},
                 Label::kCentred};
    OptionGroup OptTipoPrinter;
    Label LabParametri{*this, {14, 30, 1, 21}, "", {kWhite, kCyan}};
    Label Label5{*this, {14, 2, 1, 27}, "Parametri di trasmissione :", kOnForm};
    PictureBox Picture2{*this, {14, 54, 4, 23}};
    OptionGroup OptAligment;
    Label Label1{*this, {15, 4, 1, 47}, "1) Collegare il cavo seriale alla stampante", kOnForm};
    Label Label2{*this, {16, 4, 1, 48}, "2) Accendere la stampante", kOnForm};
    Label Label3{
        *this,
        {17, 4, 2, 45},
        "3) Selezionare 'INIZIO TEST' e premere           'ENTER/INVIO' per iniziare il collaudo",
        kOnForm};
    Button BotOk{*this, {19, 1, 3, 17}, "INIZIO TEST", 32};
    Button BotEsc{*this, {19, 20, 3, 17}, "FINE TEST", 33};
    Button BotParallela{*this, {19, 39, 3, 17}, "TEST PARALLELA", 43};
    Button Info{*this, {19, 60, 3, 17}, "INFORMAZIONI", 34};
};

}  // namespace

void Run(Host& host, BytesView command_line) {
    // Declared before the form, which keeps a reference to it, so that it is destroyed after the
    // form.
    Banco banco(host);
    MainBrunsal form(banco, command_line);
    form.Show();
    banco.desktop.Run();
}

}  // namespace kt7krd
