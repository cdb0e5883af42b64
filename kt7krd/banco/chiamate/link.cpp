#include "kt7krd/banco/chiamate/link.h"

#include "kt7krd/banco/uart.h"
#include "platform/forms/boxes.h"
#include "platform/text/numbers.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr char kXon = '\x11';
constexpr char kXoff = '\x13';
constexpr Duration kSilenceLimit = std::chrono::seconds(20);

bool MeansPrinterOff(const DeviceError& error) {
    using enum DeviceError::Number;
    return error.number == kTimeout || error.number == kFault || error.number == kOutOfPaper ||
           error.number == kIoError;
}

Bytes NumberedMessage(const DeviceError& error) {
    return "Errore" + SignedDecimal(error.number) + " nel collegamento";
}

// A restart follows, so the panel must no longer promise that Esc leads back to the list.
void Alert(Banco& banco, BytesView text) {
    banco.Messag.LabEsc.visible = false;
    MessageBox(banco.desktop, text);
}

Instant Now(Banco& banco) {
    return banco.pc.host().Now();
}

// Runs a link operation with the panel up to date, and deals with its failure.
template <typename Operation>
auto OnLink(Banco& banco, Operation operation) {
    banco.desktop.Paint();
    try {
        return operation();
    } catch (const DeviceError& error) {
        if (MeansPrinterOff(error)) ReportPrinterOff(banco);
        Alert(banco, NumberedMessage(error));
        SpegniERiaccendi(banco);
    }
}

// False when no printer is ready on that port.
bool TryOpen(Banco& banco, int port, const Bytes& device) {
    try {
        banco.serial.Open(device);
        return true;
    } catch (const DeviceError& error) {
        if (MeansPrinterOff(error)) return false;
        // Few PCs have a second port: to find none there only means that COM1 had no printer.
        const bool no_second_port = error.number == DeviceError::kUnavailable && port == 2;
        Alert(banco,
              (no_second_port ? kPrinterOffMessage : NumberedMessage(error)) + CrLf + error.detail);
        RiavviaProgramma();
    }
}

void AwaitXon(Banco& banco) {
    const OperatorWait wait(banco);
    banco.Messag.LabFlusso.caption = "XOFF";
    banco.desktop.Paint();
    do {
        banco.serial.AwaitInput(kNever);
    } while (banco.serial.Read(1).front() != kXon);
    banco.Messag.LabFlusso.caption = "XON ";
}

}  // namespace

void ApriPortaSeriale(Banco& banco) {
    const Bytes settings = UpperCase(banco.ParametriCom);
    const bool program_uart = Contains(settings, "E,8");

    const OperatorWait wait(banco);
    Bytes& panel = banco.Messag.LabMess.caption;
    const Bytes saved = panel;
    for (int port = banco.PortaCom == 1 ? 1 : 2;; port = port == 1 ? 2 : 1) {
        const Bytes device = (port == 1 ? "COM1:" : "COM2:") + settings;
        // The serial device keeps the port's BIOS word at 0 while it is open.
        const int base = program_uart ? LeggiIndirizzoCom(banco.pc, port) : 0;

        panel = saved + CrLf + Lf + "ATTESA CONNESSIONE CON PORTA SERIALE (" + device + ")";
        banco.desktop.Paint();
        if (TryOpen(banco, port, device)) {
            banco.PortaCom = port;
            panel = saved + CrLf + Lf + "CONNESSIONE CON PORTA SERIALE (" + device + ") ESEGUITA";
            if (program_uart) {
                ScriviIndirizzoCom(banco.pc, port, base);
                ProgramUartFrom(banco.pc, port, settings);
            }
            return;
        }
    }
}

void ChiudiPortaSeriale(Banco& banco) {
    banco.serial.Close();
}

void InviaComando(Banco& banco, BytesView command) {
    OnLink(banco, [&] { banco.serial.Send(command); });
}

void InviaConXonXoff(Banco& banco, BytesView command) {
    if (banco.AbsolutePositioning()) {
        OnLink(banco, [&] {
            while (banco.serial.AwaitInput(Now(banco)))
                if (banco.serial.Read(1).front() == kXoff) AwaitXon(banco);
        });
    }
    InviaComando(banco, command);
}

Bytes LeggiCaratteri(Banco& banco, std::size_t count) {
    return OnLink(banco, [&] {
        const auto limit = [&] {
            return banco.in_operator_wait ? kNever : Now(banco) + kSilenceLimit;
        };
        Bytes reply;
        while (reply.size() < count && banco.serial.AwaitInput(limit()))
            reply += banco.serial.Read(count - reply.size());
        return reply;
    });
}

Bytes LeggiRisposta(Banco& banco, Duration first_wait) {
    return OnLink(banco, [&] {
        Bytes reply;
        while (banco.serial.AwaitInput(Now(banco) + (reply.empty() ? first_wait : kQuietTime)))
            reply += banco.serial.Read(banco.serial.Waiting());
        return reply;
    });
}

Bytes InviaELeggi(Banco& banco, BytesView command, std::size_t count) {
    if (!command.empty()) InviaComando(banco, command);
    return LeggiCaratteri(banco, count);
}

// The last step before a restart, on a link that has already failed: to handle another failure
// here would lead straight back here.
void ResetStampante(Banco& banco) {
    try {
        banco.serial.Send(CmdReset);
    } catch (const DeviceError&) {
        ChiudiPortaSeriale(banco);
    }
}

void ReportPrinterOff(Banco& banco) {
    Alert(banco, kPrinterOffMessage);
    RiavviaProgramma();
}

void SpegniERiaccendi(Banco& banco) {
    Alert(banco, "SPEGNERE E RIACCENDERE LA STAMPANTE");
    ResetStampante(banco);
    RiavviaProgramma();
}

void RiavviaProgramma() {
    throw Restart{};
}

}  // namespace kt7krd
