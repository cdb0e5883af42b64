// A serial cable on the virtual clock, with a printer at its far end. Bytes take their wire time.
#pragma once

#include <memory>
#include <vector>

#include "platform/host/line.h"
#include "simulator/printer.h"

namespace support {

using platform::Bytes;
using platform::BytesView;
using platform::Duration;
using platform::Instant;

class FakeCable {
public:
    enum class Signals {
        kNone,       // a pseudo-terminal
        kReady,      // DSR and CTS say that the printer is on
        kHandshake,  // DSR says that it has something to send, and each byte waits for RTS
        kUsb,        // the same, but the bytes lag behind the signals
    };

    explicit FakeCable(const Instant& now) : now_(now) {}

    void Plug(simulator::Printer& far_end, Signals kind = Signals::kReady) {
        printer = &far_end;
        signals = kind;
        present = true;
    }
    // Bytes that arrive unasked.
    void Inject(BytesView bytes) { coming_ += bytes; }

    bool present = false;  // when not, opening fails and an open line has hung up
    simulator::Printer* printer = nullptr;
    Signals signals = Signals::kReady;
    bool powered = true;
    bool dsr = true;
    bool cts = true;

    // What the PC has done.
    bool open = false;
    platform::LineSettings settings;
    bool dtr = false;
    bool rts = false;
    int rts_edges = 0;
    Bytes sent;
    int writes = 0;
    std::size_t bytes_answered = 0;

    // The host's side.
    std::unique_ptr<platform::Line> Open(const platform::LineSettings& with);
    void Advance();
    Instant NextEvent() const;
    bool Readable() const { return !arrived_.empty() || !present; }

private:
    friend class FakeLine;

    bool Stalled() const;
    bool Handshakes() const { return signals == Signals::kHandshake || signals == Signals::kUsb; }
    bool MaySendToPc() const;

    const Instant& now_;
    Instant advanced_to_;
    Bytes leaving_;
    Instant left_at_;
    Bytes coming_;
    Instant next_arrival_ = platform::kNever;
    bool flowing_ = false;
    Bytes arrived_;
};

}  // namespace support
