/*
 * Shows the list of printer editions with buttons to start a test, change the station or leave.
 * Loading the form settles the station first and then fills the list from a table. Starting a test
 * takes the table row at the list's index, so both must keep the same order. The station and the
 * row's words together become the arguments of the program.
 */
#include "mainmenu/maimmenu.h"

#include <array>

#include "mainmenu/posto.h"
#include "platform/forms/boxes.h"
#include "platform/forms/controls.h"

namespace mainmenu {

using namespace platform;

namespace {

// One line of the list and the program it starts. Words that are not empty begin with a blank,
// which parts them from the station: station 2 and " 0 QVD 7813" split into 2, 0, QVD and 7813.
struct VoceModello {
    const char* text;
    const char* program;
    const char* words;  // behind the station on the command line
};

constexpr std::array<VoceModello, 14> TabellaModelli{{
    {"Standard", "kt7", ""},
    {"Standard Micr CMC7/E13B", "kt7", " 1A"},
    {"HKT 8316", "qvd8316", ""},
    {"HALVERK Brunsal TX40 9537", "kt7krd", ""},
    {"QVD 9416 ( Micr CMC7 )", "kt7", " 1"},
    {"QVD 7813 ( Passaporto )", "kt7", " 0 QVD 7813"},
    {"HALVERK Brunsal FLAT STACK 9538", "kt7krd", " QVD 7148"},
    {"QVD 8205 ( DFQ Belgio )", "kt7", " 0 QVD 8205"},
    {"QVD 7641 VIRMANDO (Servizi Altani)", "kt7", " 0 QVD 7641"},
    {"QVD 6903 ( Emulazione 6390 - S.Marvo )", "kt7", " 0 QVD 6903"},
    {"QVD 8520 ( DELTO Belgio - Kavor VR4180)", "kt7krd", " QVD 8520"},
    {"QVD 8731 ( HARNWELD G.B. )", "kt7", " 0 QVD 8731"},
    {"QVD 0073 ( doppia seriale )", "kt7", " 0 QVD 0073"},
    {"DORN 736 ( Vastrimonda )", "kt7krd", " DORN 736"},
}};

class MainMenu : public Form {
public:
    explicit MainMenu(Desktop& desktop)
        : Form(desktop, kMaximised, "Corvinda Sarpema - Kt7  -  rel 2.4 rev. 001") {
        // The controls are members with initialisers, so they exist by the time their handlers are
        // set here. The handlers hold this form's address, which stays valid because controls
        // cannot be copied.
        Inizio.on_click = [this] { Inizio_Click(); };
        Inizio.on_key_press = [this](int key) { return Inizio_KeyPress(key); };
        Fine.on_click = [this] { Fine_Click(); };
        Fine.on_key_press = [this](int key) { return Fine_KeyPress(key); };
        Posto.on_click = [this] { Posto_Click(); };
        ListaStampanti.on_key_press = [this](int key) { return ListaStampanti_KeyPress(key); };
        on_key_press = [this](int key) { return MainMenu_KeyPress(key); };
    }

private:
    void OnLoad() override { MainMenu_Load(); }

    void MainMenu_Load() {
        if (PostoLavoro.empty()) ScegliPosto(desktop_, PostoLavoro);
        // The functional-test station goes straight to its program.
        if (PostoLavoro == "0") host().RunChild("kt7", {PostoLavoro});
        for (const VoceModello& row : TabellaModelli) ListaStampanti.AddItem(row.text);
        // Selecting the first row gives Inizio a valid index even when no key has moved the
        // selection.
        ListaStampanti.ListIndex = 0;
    }

    void Inizio_Click() { IniziaTest(); }
    void Fine_Click() { Quit(); }
    void Posto_Click() { ScegliPosto(desktop_, PostoLavoro); }

    // Enter on a button is left to the button, which turns it into its Click.
    bool Inizio_KeyPress(int key) { return QuitOnEscape(key); }
    bool Fine_KeyPress(int key) { return QuitOnEscape(key); }
    bool ListaStampanti_KeyPress(int key) { return QuitOnEscape(key); }
    bool MainMenu_KeyPress(int key) { return QuitOnEscape(key); }

    void IniziaTest() {
        const VoceModello& row = TabellaModelli.at(ListaStampanti.ListIndex);
        // The program is looked for first, so that a missing one gives a message and the menu
        // stays open.
        if (host().HasProgram(row.program))
            host().RunChild(row.program, Split(PostoLavoro + row.words, ' '));
        else
            MessageBox(desktop_, "Il programma selezionato non e' presente");
    }

    // Returns true for Esc, so that the key is used up here and goes no further. Other keys give
    // false and keep their usual effect.
    bool QuitOnEscape(int key) {
        if (key == kEscape) Quit();
        return key == kEscape;
    }

    // The screen is cleared only after the form is unloaded, and then presented, so that the blank
    // screen is what remains.
    void Quit() {
        Unload();
        desktop_.console().Cls();
        host().Present();
    }

    Host& host() const { return desktop_.console().host(); }

    Bytes PostoLavoro;
    ListBox ListaStampanti{*this, {0, 2, 23, 59}, 0};
    Button Inizio{*this, {18, 62, 5, 15}, "INIZIA TEST", 1};
    Button Fine{*this, {13, 62, 5, 15}, "FINE", 2};
    Button Posto{*this, {8, 62, 5, 15}, "Fase Lavoro", 3};
};

}  // namespace

// Each object refers to the one built before it, so the order matters; they are destroyed in
// reverse, the form first.
void Run(Host& host) {
    Pc pc(host);
    Console console(pc);
    Desktop desktop(console);
    MainMenu form(desktop);
    form.Show();
    desktop.Run();
}

}  // namespace mainmenu
