// The printer's end of the framed link. A subclass is the printer behind it.
//
// It shares no code with the PC's end, so that a mistake in either shows as a failed exchange.
#pragma once

#include "simulator/printer.h"

namespace simulator {

class FramedLink : public Printer {
public:
    void Receive(BytesView bytes, Instant now) override;
    Bytes Transmit(Instant now) override;

protected:
    struct Outcome {
        std::size_t accepted = 0;
        int first_status_byte = 0;
        Bytes reply{};
    };

    // The data of a whole transfer.
    virtual Outcome Take(int channel, BytesView data, Instant now) = 0;
    // A busy printer takes no block and keeps its answer back.
    virtual bool Busy(Instant /*now*/) const { return false; }

private:
    void HandleFrame(int channel, int control, BytesView data, Instant now);
    void HandleBlock(int channel, int control, BytesView data, Instant now);
    void AnswerPoll(int channel, int control, Instant now);

    Bytes input_;
    Instant last_input_;
    Bytes output_;

    int data_toggle_ = 0;
    int answer_toggle_ = 0;
    Bytes transfer_;
    Bytes answer_;
    bool answer_is_new_ = false;
};

}  // namespace simulator
