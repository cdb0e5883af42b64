/*
 * Exercises the serial link on a simulated station: opening a port, sending, reading, flow control
 * and direct UART programming. Each test drives the link functions on `banco`, with ports that
 * lose power, vanish or receive injected bytes, and checks the boxes shown, the bytes sent and the
 * time passed. The clock adds up within a test, so later times include the earlier waits.
 */
#include "kt7krd/banco/chiamate/link.h"

#include "kt7krd/banco/uart.h"
#include "tests/kt7krd/bench.h"

namespace kt7krd {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using Link = Bench;

const std::string kOff = "ERRORE : stampante spenta o scollegata - verificare";

TEST_F(Link, TheOpenTriesBothPortsUntilAPrinterComesOn) {
    host.com2.Plug(scripted);
    host.com1.powered = host.com2.powered = false;
    host.After(3500ms, [&] { host.com2.powered = true; });
    banco.Messag.LabMess.caption = "Attendere";
    Call(ApriPortaSeriale);

    const std::string com1 =
        "[Attendere\n\nATTESA CONNESSIONE CON PORTA SERIALE (COM1:9600,N,8,1)]";
    const std::string com2 =
        "[Attendere\n\nATTESA CONNESSIONE CON PORTA SERIALE (COM2:9600,N,8,1)]";
    EXPECT_EQ(dialogue, (Dialogue{com1, com2, com1, com2}));
    EXPECT_EQ(banco.Messag.LabMess.caption,
              "Attendere\r\n\nCONNESSIONE CON PORTA SERIALE (COM2:9600,N,8,1) ESEGUITA");
    EXPECT_EQ(banco.PortaCom, 2);
}

TEST_F(Link, AnAbandonedSearchKeepsThePortThatLastOpened) {
    host.com2.Plug(scripted);
    host.com1.powered = host.com2.powered = false;
    // Esc comes while COM2 is being tried and neither port has opened, so the number must still be
    // the 1 set by Bench.
    host.On("(COM2:", kEscKey);
    EXPECT_THROW(ApriPortaSeriale(banco), Abandoned);
    EXPECT_EQ(banco.PortaCom, 1);
}

TEST_F(Link, AMissingPortIsNamedAndRestartsTheProgram) {
    host.settings = {{"KT7_COM1", "/one"}, {"KT7_COM2", "/two"}};
    host.com1.powered = false;
    EXPECT_EQ(Call(ApriPortaSeriale), Ending::kRestarted);
    EXPECT_EQ(dialogue.back(), kOff + "\n/two: No such file or directory");

    // With COM1 unpowered the box named COM2's device; with COM1 missing as well it is error 68
    // and names COM1.
    host.com1.present = false;
    EXPECT_EQ(Call(ApriPortaSeriale), Ending::kRestarted);
    EXPECT_EQ(dialogue.back(), "Errore 68 nel collegamento\n/one: No such file or directory");
}

TEST_F(Link, ADeviceErrorRestartsAndAnyOtherAsksForAPowerCycleOnce) {
    const auto send = [](Banco& bench) { InviaComando(bench, "x"); };
    // No port has been opened yet, hence error 52 and the request for a power cycle.
    EXPECT_EQ(Call(send), Ending::kRestarted);
    EXPECT_EQ(dialogue,
              (Dialogue{"Errore 52 nel collegamento", "SPEGNERE E RIACCENDERE LA STAMPANTE"}));

    Forget();
    ApriPortaSeriale(banco);
    host.com1.powered = false;
    EXPECT_EQ(Call(send), Ending::kRestarted);
    host.com1.present = false;
    EXPECT_EQ(Call([](Banco& bench) { LeggiRisposta(bench, 1s); }), Ending::kRestarted);
    EXPECT_EQ(dialogue, (Dialogue{kOff, kOff}));
}

TEST_F(Link, AReplyEndsHalfASecondAfterItsLastByte) {
    ApriPortaSeriale(banco);
    EXPECT_EQ(LeggiRisposta(banco, 15s), "");
    EXPECT_NEAR(host.Seconds(), 15, 0.01);

    // The gaps are 0.4, 0.4 and 0.6 seconds. The third byte comes at 3.8, so the reply closes at
    // 4.3 and the byte at 4.4 is left out.
    for (auto delay : {3000ms, 3400ms, 3800ms, 4400ms})
        host.After(delay, [&] { host.com1.Inject("x"); });
    EXPECT_EQ(LeggiRisposta(banco, 15s), "xxx");
    EXPECT_NEAR(host.Seconds(), 15 + 4.3, 0.01);
}

TEST_F(Link, CountedReadsLeaveTheRestAndGiveUpAfterTwentySilentSeconds) {
    ApriPortaSeriale(banco);
    host.com1.Inject("123456789");
    EXPECT_EQ(LeggiCaratteri(banco, 7), "1234567");
    // "89" is left from the first read. "A" comes after 19 seconds and starts the twenty silent
    // seconds anew, so the read gives up at 39 with three of the five bytes.
    host.After(19s, [&] { host.com1.Inject("A"); });
    EXPECT_EQ(InviaELeggi(banco, "?", 5), "89A");
    EXPECT_NEAR(host.Seconds(), 39, 0.05);
}

TEST_F(Link, XoffHoldsTheSendUntilXonOrEsc) {
    ApriPortaSeriale(banco);
    const auto arrive = [&](BytesView bytes) {
        host.com1.Inject(bytes);
        InviaComando(banco, Blanks(20));
        Forget();
    };
    // Split in two because \x13b would be read as one longer hex escape.
    arrive(
        "a\x13"
        "b");
    host.On("XOFF", [&] {
        EXPECT_TRUE(host.RowBegins(19, "XOFF", 75));
        EXPECT_TRUE(host.Shows("'ESC' per abbandonare"));
        // After 100 seconds still nothing may be sent: the wait for XON has no time limit.
        host.After(100s, [&] {
            EXPECT_EQ(host.com1.sent, "");
            host.com1.Inject("c\x11");
        });
    });
    Call([](Banco& bench) { InviaConXonXoff(bench, "line"); });
    EXPECT_EQ(host.com1.sent, "line");
    EXPECT_TRUE(host.RowBegins(19, "XON ", 75));
    EXPECT_EQ(LeggiRisposta(banco, 1s), "");

    arrive("\x13");
    host.On("XOFF", kEscKey);
    EXPECT_THROW(InviaConXonXoff(banco, "line"), Abandoned);
    EXPECT_EQ(host.com1.sent, "");

    // This model ignores XOFF: the line goes out at once and the byte stays to be read.
    banco.Modello = "DORN 736";
    arrive("\x13");
    InviaConXonXoff(banco, "line");
    EXPECT_EQ(LeggiRisposta(banco, 1s), "\x13");
}

TEST_F(Link, EvenParityWithEightBitsProgramsTheUartOfThatPortOnly) {
    host.com2.Plug(scripted);
    banco.PortaCom = 2;
    banco.ParametriCom = "19200,e,8,2";
    ApriPortaSeriale(banco);
    EXPECT_EQ(LeggiIndirizzoCom(banco.pc, 2), 0x2F8);
    // 0x1F in the line control register means eight bits, two stop bits and even parity; COM1's
    // register at 0x3FB stays untouched.
    EXPECT_EQ(banco.pc.In(0x2FB), 0x1F);
    EXPECT_EQ(banco.pc.In(0x3FB), 0);
    EXPECT_EQ(host.com2.settings, (LineSettings{19200, Parity::kEven, 8, 2, true}));

    // The line's speed is now what the divisor makes of the chip's clock.
    for (int speed : {300, 600, 1200, 2400, 4800, 9600, 38400, 57600, 115200}) {
        ProgramUartFrom(banco.pc, 2, std::to_string(speed) + ",E,8,1");
        EXPECT_EQ(host.com2.settings.speed, speed);
    }

    ChiudiPortaSeriale(banco);
    // 14400 is not among the known speeds, and the line ends up at 300.
    banco.ParametriCom = "14400,E,8,1";
    ApriPortaSeriale(banco);
    EXPECT_EQ(host.com2.settings, (LineSettings{300, Parity::kEven, 8, 1, true}));
    ImpostaUart(banco.pc, 2, 9, 3, 7, 1);
    EXPECT_EQ(host.com2.settings, (LineSettings{115200, Parity::kMark, 7, 1, true}));

    // Without parity the chip is not programmed directly, so the address reads 0.
    ChiudiPortaSeriale(banco);
    banco.ParametriCom = "9600,N,8,1";
    ApriPortaSeriale(banco);
    EXPECT_EQ(LeggiIndirizzoCom(banco.pc, 2), 0);
}

}  // namespace
}  // namespace kt7krd
