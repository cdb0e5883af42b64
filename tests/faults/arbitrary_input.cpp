/*
 * Turns one run of bytes into input for one reader: the first byte picks it, and the rest becomes
 * printer replies, a file, typed keys or a command line. The printer cases plug a scripted printer
 * into a fake host's COM1 and run real procedures against it, cutting the input into one piece per
 * answer. Nothing checks the results; what counts is that the run ends.
 */
#include "tests/faults/arbitrary_input.h"

#include "kt7krd/banco/chiamate/cheque.h"
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/procedures/procedures.h"
#include "mainmenu/maimmenu.h"
#include "qvd8316/banco/moduli.h"
#include "qvd8316/procedures/procedures.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/stations.h"

namespace support {
namespace {

using namespace platform;

// Answers each thing it hears with the next piece of the input: a count, then that many bytes.
ScriptedPrinter::Script Pieces(BytesView input, Bytes (*dress)(BytesView) = nullptr) {
    // The function keeps its place in the input between calls. A count byte of 69 takes 69 % 64 =
    // 5 bytes. Near the end substr gives what is left, and the prefix removed is measured from the
    // piece, so it cannot overrun. The input must outlive the printer.
    return [input, dress](BytesView) mutable {
        if (input.empty()) return Bytes();
        const BytesView piece = input.substr(1, Code(input[0]) % 64);
        input.remove_prefix(1 + piece.size());
        return dress != nullptr ? dress(piece) : Bytes(piece);
    };
}

// With a sound CRC, so that the bytes get as far as the answer's fields.
Bytes AsAnswer(BytesView piece) {
    // An empty piece has no first byte to put in the frame, so a fixed one is used.
    return piece.empty() ? qvd8316::BuildFrame(1, 0x40)
                         : qvd8316::BuildFrame(1, piece[0], piece.substr(1));
}

void FramedReplies(ScriptedPrinter::Script script) {
    QvdStation station;
    ScriptedPrinter printer(std::move(script));
    station.host.com1.Plug(printer, FakeCable::Signals::kNone);
    qvd8316::Banco banco(station.host, {});
    banco.PortaCom = 1;
    ApriLinea(banco);
    TestLetturaMagnetica(banco);
}

void PlainReplies(BytesView input, const char* model, void (*procedure)(kt7krd::Banco&)) {
    KrdStation station;
    ScriptedPrinter printer(Pieces(input));
    station.host.com1.Plug(printer, FakeCable::Signals::kNone);
    kt7krd::Banco banco(station.host);
    banco.PortaCom = 1;
    banco.ParametriCom = "9600,N,8,1";
    banco.Configurazione = "001";
    banco.Modello = model;
    // An Esc each minute from 2 to 59 gets a procedure out of a box that waits for the operator.
    for (int minute = 2; minute < 60; ++minute)
        station.host.After(std::chrono::minutes(minute), [&] { station.host.Type(kEscKey); });
    try {
        station.host.Run([&] { procedure(banco); });
    } catch (const kt7krd::Abandoned&) {
        return;  // as sound an end as any
    }
}

void Stripes(kt7krd::Banco& banco) {
    ProvaMagneticaLibretto(banco, "V");
    ProvaLibrettiCampione(banco);
}

void LogoAndMarker(kt7krd::Banco& banco) {
    ApriPortaSeriale(banco);
    ProvaLogo(banco);
    ChiudiPortaSeriale(banco);
    ProvaMarker(banco);
}

void Status(kt7krd::Banco& banco) {
    Form form(banco.desktop, {});
    OptionGroup options;
    ApriPortaSeriale(banco);
    LeggiStato(banco);
    InserisciAssegno(banco, "", options.Add(form, {}, "", 0));
}

void Launcher(BytesView posto, BytesView typed) {
    FakeHost host;
    host.files["Posto"] = posto;
    host.programs = {"kt7"};
    host.Type(typed);
    host.Run([&] { mainmenu::Run(host); });
}

void PortFile(BytesView input) {
    QvdStation station;
    station.host.files["porta"] = input.empty() ? "1" : input;
    station.Run("9");
}

void CommandLine(BytesView input) {
    KrdStation station;
    station.Choose(0);
    station.host.on_sleep = nullptr;
    station.Run(Bytes(input));
}

}  // namespace

void FeedArbitraryInput(BytesView input) {
    if (input.empty()) return;
    const BytesView rest = input.substr(1);
    // A first byte of 13 gives 13 % 10 = 3, the logo and the marker. The default takes the last
    // remainder, 9, so a new case needs a larger kReaderCount too.
    switch (Code(input[0]) % kReaderCount) {
        case 0: FramedReplies(Pieces(rest)); break;
        case 1: FramedReplies(Pieces(rest, AsAnswer)); break;
        case 2: PlainReplies(rest, "DORN 736", Stripes); break;
        case 3: PlainReplies(rest, "DORN 736", LogoAndMarker); break;
        case 4: PlainReplies(rest, "", kt7krd::ProvaFoglioA4); break;
        case 5: PlainReplies(rest, "", Status); break;
        case 6: Launcher(rest, "\r\t\r"); break;
        case 7: Launcher("", rest); break;
        case 8: PortFile(rest); break;
        default: CommandLine(rest);
    }
}

}  // namespace support
