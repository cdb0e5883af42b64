// The test list, and the dispatcher that runs the chosen line.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

class ProveForm : public platform::Form {
public:
    // `main_form` is shown again when the operator leaves the list.
    ProveForm(Banco& banco, platform::Form& main_form);

    // Lists the tests that the mask offers.
    void FillList(const Bytes& MascheraTest);

    platform::Button BotExitprove;
    platform::PictureBox PicTest;
    platform::Label TitoloProve;
    platform::ListBox ListaTest;
    platform::OptionGroup feeder_options;
    // Whether cheques come from the automatic feeder. Hidden while no test takes cheques.
    platform::OptionButton& OPTAUTOMATICO;

private:
    void OnLoad() override { Prove_Load(); }
    void OnUnload() override { ListaTest.Clear(); }

    void Prove_Load();
    void BotExitprove_Click();
    void ListaTest_DblClick();
    bool ListaTest_KeyPress(int key);

    Banco& banco_;
    platform::Form& main_form_;
};

// The cheque paths that the configuration allows, and the manual ones.
void ImpostaIntroduzioneEspulsione(Banco& banco);
void RipristinaIntroduzioneEspulsione(Banco& banco);

}  // namespace kt7krd
