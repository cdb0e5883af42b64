#include "qvd8316/banco/moduli.h"

#include <algorithm>

#include "qvd8316/banco/screen.h"

namespace qvd8316 {

using namespace platform;

namespace {

constexpr unsigned kTimeoutTicks = 54;  // about three seconds
constexpr int kCommandTries = 3;
constexpr int kStationTimeouts = 3;
constexpr std::size_t kFileRecord = 255;

bool IsStationButton(BytesView StatoComando, int Stazione) {
    if (StatoComando.empty()) return false;
    const int status = Code(StatoComando.front());
    return Stazione == 1 ? status == 0x20 || status == 0x28 : status == 0x10 || status == 0x18;
}

Bytes StandardText(int status) {
    return status == 2 ? "Standard HKT" : status == 4 ? "Standard ISO" : "";
}

Bytes ErrorText(int status) {
    switch (status) {
        case 0x01: return " Errore di lettura/scrittura senza carta";
        case 0x48: return " Errore di lettura in formato diverso";
        case 0x4A: return " Errore di lettura stripe vergine";
        case 0x24: return " Errore di scrittura";
        case 0x26: return "Errore di scrittura su stripe vergine";
        default: return "";
    }
}

Bytes DetailText(int status) {
    switch (status) {
        case 0x01: return " - lettura/scrittura non su stripe";
        case 0x02: return " - scrittura di un carattere non consentito";
        case 0x04: return " - comando non per stripe";
        case 0x40: return " - Errore di sequenza ESC non chiusa";
        case 0x80: return " - Errore troppi caratteri da scrivere";
        default: return "";
    }
}

// Of a line too long for its row, the end: a path's last names and the reason behind them.
BytesView RowTail(BytesView text) {
    return text.substr(std::max(0, Length(text) - Screen::kColumns));
}

}  // namespace

Result ApriLinea(Banco& banco) {
    banco.link.on_out_of_step = [&banco] { ShowLinkFailure(banco); };
    const Result result = banco.link.ApriCollegamento(banco.PortaCom, nullptr, kTimeoutTicks);
    if (result == Result::kOk) {
        banco.link.ResetCollegamento(0);
    } else {
        ShowRow(banco, kMessageRow, RowTail(banco.link.open_failure()));
        ShowLinkFailure(banco);
    }
    return result;
}

void ChiudiLinea(Banco& banco) {
    banco.link.ChiudiCollegamento();
}

Transfer InviaSuLinea(Banco& banco, BytesView data, ModoInvio mode) {
    Transfer transfer{Result::kOk};
    const Host& host = banco.pc.host();
    Instant limit = host.Now() + kProgressLimit;
    // A printer that takes nothing, and tells of no error, may just have a full buffer or be
    // loading the passbook.
    for (int errors = 0; !data.empty() && errors < kCommandTries && host.Now() < limit;) {
        if (mode == ModoInvio::kPrintData) {
            transfer = banco.link.TrasferisciDati(data);
        } else {
            transfer = banco.link.TrasferisciConRisposta(data);
            const Instant answered = host.Now();
            if (ControllaErroreMagnetico(banco, transfer.StatoComando)) ++errors;
            limit += host.Now() - answered;  // the operator's time is not the printer's
        }
        // After a time-out nobody knows what the printer has, so to send it again could repeat it.
        banco.timed_out = transfer.result == Result::kTimeout;
        if (banco.timed_out) break;

        data.remove_prefix(std::min(transfer.accepted, data.size()));
        if (transfer.accepted > 0) {
            errors = 0;
            limit = host.Now() + kProgressLimit;
        }
    }
    if (!data.empty()) ShowLinkFailure(banco);
    return transfer;
}

void InviaFileBin(Banco& banco, const std::string& name) {
    const Bytes content = banco.pc.host().ReadFile(name + ".BIN", SIZE_MAX);
    for (std::size_t start = 0; start < content.size(); start += kFileRecord)
        InviaSuLinea(banco, BytesView(content).substr(start, kFileRecord));
}

bool AttendiStazione(Banco& banco, const Bytes& prompt, int Stazione) {
    banco.console.DropKeys();
    ClearPrompt(banco);
    banco.console.Print(prompt +
                        (Stazione == 1 ? "e premere <STATION1> " : "e premere <STATION2> "));
    banco.console.ShowCursor(true);

    bool escaped = false;
    const GiveUp on_escape = [&] { return escaped = escaped || banco.console.TakeEscape(); };
    bool pressed = false;
    bool gone = banco.timed_out;  // since before this wait; any other silence may yet end
    int timeouts = 0;
    // The printer reports its buttons only in answer to print data, and a CR prints nothing.
    while (!on_escape() && !pressed && !(gone && timeouts == kStationTimeouts)) {
        const Transfer transfer = banco.link.TrasferisciDati(Cr, on_escape);
        banco.timed_out = transfer.result == Result::kTimeout;
        gone = gone && banco.timed_out;
        timeouts = banco.timed_out ? timeouts + 1 : 0;
        if (timeouts == kStationTimeouts) ShowLinkFailure(banco);
        pressed = IsStationButton(transfer.StatoComando, Stazione);
    }

    banco.console.ShowCursor(false);
    ClearPrompt(banco);
    return pressed && !escaped;
}

void AttendiLibrettoMagnetico(Banco& banco, BytesView prompt) {
    banco.console.DropKeys();
    Ask(banco, prompt);
    ClearPrompt(banco);  // left in view, it would invite an Enter that the next prompt drops
    InviaSuLinea(banco, CmdStripePrepare);
}

bool ControllaErroreMagnetico(Banco& banco, BytesView StatoComando) {
    if (StatoComando.size() < 5) return false;
    const Bytes error = ErrorText(Code(StatoComando[3])) + DetailText(Code(StatoComando[4]));
    if (error.empty()) return false;

    const Bytes message = StandardText(Code(StatoComando[2])) + error;
    ShowRow(banco, kMessageRow, message);
    if (Length(message) > Screen::kColumns)
        ShowRow(banco, kMessageRow + 1, message.substr(Screen::kColumns));
    Pause(banco);
    for (int row = kMessageRow; row <= kPromptRow; ++row) ShowRow(banco, row, "");
    return true;
}

}  // namespace qvd8316
