// Whole test stations on the fake host: a program, a good printer, and an operator who presses
// Enter wherever a box or a prompt asks for it and the script says nothing else.
#pragma once

#include "simulator/plain_printer.h"
#include "simulator/qvd_printer.h"
#include "tests/support/fake_host.h"

namespace support {

struct KrdStation {
    KrdStation();

    // Scripts the main form and the list, up to the start of the test on this line of the list.
    void Choose(int line, bool stripe_unit = false, bool aligned_right = false);
    Ending Run(const std::string& command_line);

    FakeHost host;
    simulator::Tray tray;
    simulator::PlainPrinter printer{tray};
    // The boxes that the operator has confirmed, and the prompts on the panel that Esc would end.
    std::vector<std::string> dialogue;

    void Attend();
    // The lines on the message panel, without the blanks that centre them.
    std::string Panel() const;

private:
    std::string waiting_at_;
};

// Notes the strings that the printer takes, less the CRs that poll its buttons.
class RecordingQvdPrinter : public simulator::QvdPrinter {
public:
    using QvdPrinter::Outcome;
    using QvdPrinter::QvdPrinter;

    std::vector<Bytes> strings;  // those of the reply channel begin with "?"
    std::function<void(BytesView data, Outcome&)> tamper;

private:
    Outcome Take(int channel, BytesView data, Instant now) override;
};

struct QvdStation {
    explicit QvdStation(FakeCable::Signals signals = FakeCable::Signals::kHandshake);

    // Answers the menu with `choice`, and with 99 when it comes back.
    Ending Run(const std::string& choice, const std::string& has_stripe_unit = "s");

    FakeHost host;
    simulator::Tray tray;
    RecordingQvdPrinter printer{tray};
    std::vector<std::string> prompts;
    std::vector<std::string> pauses;  // rows 17 to 24 at each "Premere <ENTER> per proseguire"
    bool failure_shown = false;

    void Attend();

private:
    std::string choice_;
    std::string has_stripe_unit_;
    bool at_station_ = false;
};

}  // namespace support
