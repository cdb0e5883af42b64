#include "qvd8316/banco/screen.h"

namespace qvd8316 {

using namespace platform;

void ClearPrompt(Banco& banco) {
    ShowRow(banco, kPromptRow, "");
}

Bytes Ask(Banco& banco, BytesView prompt) {
    ClearPrompt(banco);
    return banco.console.LineInput(prompt);
}

void Pause(Banco& banco) {
    banco.console.DropKeys();
    Ask(banco, "Premere <ENTER> per proseguire ");
}

void ShowRow(Banco& banco, int row, BytesView text) {
    banco.console.Locate(row, 1);
    banco.console.Print(PadRight(text.substr(0, Screen::kColumns), Screen::kColumns));
    banco.console.Locate(kPromptRow, 1);
}

void ShowLinkFailure(Banco& banco) {
    banco.link_failed = true;
    const int column = banco.console.Column();  // a station's prompt may be waiting
    ShowRow(banco, kLinkFailureRow, "ERRORE : stampante spenta o scollegata - verificare");
    banco.console.Locate(kPromptRow, column);
}

}  // namespace qvd8316
