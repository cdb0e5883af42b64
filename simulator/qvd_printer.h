// The QVD 8316, with its operator.
#pragma once

#include "simulator/framed_link.h"
#include "simulator/mechanism.h"

namespace simulator {

class QvdPrinter : public FramedLink, private Mechanism {
public:
    explicit QvdPrinter(Tray& tray) : Mechanism(tray) {}

protected:
    Outcome Take(int channel, BytesView data, Instant now) override;

private:
    int StationButtons(BytesView data, Instant now);
    bool Control(char code) override;
    bool Escape(char letter, CommandReader& reader) override;
    bool CountedCommand(CommandReader& reader);

    // Filled while Take feeds a stripe reading, and emptied by that same Take.
    Bytes reply_;
    // Start of the unbroken run of lone CRs; other data clears it, so a new question waits out the
    // pause again.
    std::optional<Instant> asked_since_;
    // Odd counts answer 0x20, even ones 0x10.
    int presses_ = 0;
};

}  // namespace simulator
