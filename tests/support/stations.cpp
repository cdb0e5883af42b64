/*
 * Joins a program, a simulated printer and an automatic operator into stations that a test can run
 * in one call. The host calls Attend whenever the program sleeps with no key pending and no script
 * step due; Attend records what is on the screen and presses Enter where that is wanted. Scripted
 * steps therefore take precedence over these default answers.
 */
#include "tests/support/stations.h"

#include <utility>

#include "kt7krd/forms/main_krd.h"
#include "platform/text/cp437.h"
#include "qvd8316/menu.h"

namespace support {

using namespace platform;

KrdStation::KrdStation() {
    host.com1.Plug(printer);
    host.files["logo1.prn"] = "LOGO\r\n";
    // The callback holds this station's address, so the station must stay where it was built.
    host.on_sleep = [this] { Attend(); };
}

void KrdStation::Choose(int line, bool stripe_unit, bool aligned_right) {
    host.On("INIZIO TEST", [=, this] {
        // The two extra answers are typed only if the form asks for alignment; otherwise both
        // flags have no effect.
        if (host.Shows("Allineamento")) {
            host.Type((stripe_unit ? kDownKey : " ") + kEnterKey);
            host.Type((aligned_right ? kDownKey : "") + kEnterKey);
        }
        host.Type(kEnterKey);
    });
    host.On("Elenco Test", Repeat(kDownKey, line) + kEnterKey);
}

Ending KrdStation::Run(const std::string& command_line) {
    return host.Run([&] { kt7krd::Run(host, command_line); });
}

void KrdStation::Attend() {
    if (const std::string box = host.BoxText(); !box.empty()) {
        dialogue.push_back(box);
        host.Type(kEnterKey);
        return;
    }
    const bool waiting = host.RowBegins(17, "'ESC' per abbandonare", 31);
    const std::string prompt = waiting ? Panel() : "";
    // Attend runs at many sleeps during one prompt, so a prompt is noted only when it changes.
    // Once it has gone, waiting_at_ is empty and the same text counts as new.
    if (waiting && prompt != waiting_at_) dialogue.push_back("[" + prompt + "]");
    waiting_at_ = prompt;
}

std::string KrdStation::Panel() const {
    std::string text;
    // These indexes count from 0, so they cover screen rows 11 to 14 and columns 5 to 77.
    for (int row = 10; row <= 13; ++row) {
        Bytes line;
        for (int column = 4; column < 77; ++column) line += host.screen.cells[row][column].byte;
        text += ToUtf8(TrimLeft(TrimRight(line))) + "\n";
    }
    return text.erase(text.find_last_not_of('\n') + 1);
}

RecordingQvdPrinter::Outcome RecordingQvdPrinter::Take(int channel, BytesView data, Instant now) {
    Outcome outcome = QvdPrinter::Take(channel, data, now);
    // Runs after the real printer has decided, so a test can alter the outcome that is returned;
    // the recorded string stays as received.
    if (tamper) tamper(data, outcome);
    if (data != "\r") strings.push_back((channel == 2 ? "?" : "") + Bytes(data));
    return outcome;
}

QvdStation::QvdStation(FakeCable::Signals signals) {
    host.files["porta"] = "1\r\n";
    host.com1.Plug(printer, signals);
    host.on_sleep = [this] { Attend(); };
}

Ending QvdStation::Run(const std::string& choice, const std::string& has_stripe_unit) {
    choice_ = choice;
    has_stripe_unit_ = has_stripe_unit;
    return host.Run([&] { qvd8316::MainCollaudo(host); });
}

void QvdStation::Attend() {
    failure_shown =
        failure_shown || host.RowBegins(24, "ERRORE : stampante spenta o scollegata - verificare");
    const bool at_station = host.RowBegins(25, "Introdurre ");
    // Notes the prompt once, when it appears, not at each sleep while it stays.
    if (std::exchange(at_station_, at_station) != at_station && at_station)
        prompts.push_back(host.Row(25));
    // No Enter is typed here, so the program goes on waiting at this prompt.
    if (at_station) return;

    // A line input shows the cursor, and a box comes only while the link is closed.
    std::string prompt;
    if (host.screen.cursor_visible)
        prompt = host.Row(25);
    else if (!host.com1.open)
        prompt = host.BoxText();
    if (prompt.empty()) return;
    prompts.push_back(prompt);

    // The first menu gets the test's choice and later ones get 99.
    if (prompt.starts_with("Digita")) host.Type(std::exchange(choice_, "99"));
    if (prompt.starts_with("La stampante ha")) host.Type(has_stripe_unit_);
    if (prompt.starts_with("Premere")) {
        pauses.emplace_back();
        // Copied before the Enter below lets the program change the screen.
        for (int row = 17; row <= 24; ++row) pauses.back() += host.Row(row) + "\n";
    }
    host.Type(kEnterKey);
}

}  // namespace support
