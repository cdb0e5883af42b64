// A printer behind its interface: the paper, the stripe unit, and the reading of print data. It
// carries out the commands that both languages share, and a subclass adds those of its own.
#pragma once

#include "simulator/paper.h"
#include "simulator/printer.h"

namespace simulator {

// Reads one command. A command takes all its bytes before it acts, because running out of them
// starts it over when more have come.
class CommandReader {
public:
    struct Incomplete {};

    explicit CommandReader(BytesView bytes) : rest_(bytes) {}

    BytesView rest() const { return rest_; }
    BytesView Take(std::size_t count);
    int Byte() { return platform::Code(Take(1).front()); }
    // A switch given as "1" and "0", or as 01 and 00.
    bool Flag() { return (Byte() & 1) != 0; }
    // The units announced by a two-byte count.
    BytesView Counted(std::size_t unit_size = 1);
    // Up to and including the next of these bytes.
    BytesView Through(BytesView ends);

private:
    BytesView rest_;
};

class Mechanism {
public:
    explicit Mechanism(Tray& tray) : tray_(tray) {}
    virtual ~Mechanism() = default;

protected:
    // A command may arrive in pieces.
    void Feed(BytesView bytes);
    // Carries out the whole commands at the front, and returns what is left.
    BytesView Interpret(BytesView bytes);

    // Carries out the command behind ESC and this letter. False when there is none.
    virtual bool Escape(char letter, CommandReader& reader);
    virtual bool Control(char code);
    void Eject();
    void ReportUnknown(BytesView command);

    // The operator brings the written passbook for the next reading, and else the three samples in
    // turn. A passbook stays in until it is ejected.
    void WriteStripe(BytesView data);
    Bytes ReadStripe();
    void StartSamplesOver() { samples_read_ = 0; }

    Paper paper_;

private:
    Tray& tray_;
    Bytes unread_;
    std::optional<Bytes> written_stripe_;
    std::optional<Bytes> stripe_in_printer_;
    int samples_read_ = 0;
};

}  // namespace simulator
