// The printer that speaks the plain command language, with its operator.
//
// It is not told which edition it plays. It reports a new document whenever the line stays quiet
// after a form feed, and the editions that expect no report never look at it.
#pragma once

#include <deque>
#include <map>

#include "simulator/mechanism.h"

namespace simulator {

class PlainPrinter : public Printer, private Mechanism {
public:
    explicit PlainPrinter(Tray& tray) : Mechanism(tray) {}

    void Receive(BytesView bytes, Instant now) override;
    Bytes Transmit(Instant now) override;
    Instant NextTransmit() const override;

private:
    enum class Chore { kInsert, kPressStop, kPressStopAgain, kPressEject };

    bool Control(char code) override;
    bool Escape(char letter, CommandReader& reader) override;
    bool Sequence(CommandReader& reader);
    bool Extension(char letter, CommandReader& reader);
    void PrintLogo(int id);
    Bytes Do(Chore chore);

    Bytes replies_;
    std::map<int, Bytes> logos_;
    bool printing_logo_ = false;

    std::deque<Chore> chores_;  // done one to a pause, while the line stays quiet
    Instant next_chore_;
    bool sheet_needs_eject_key_ = false;
};

}  // namespace simulator
