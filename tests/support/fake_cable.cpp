/*
 * Models both directions of a serial cable as queues timed by the host's clock. Written bytes wait
 * in leaving_ until the last is due, then reach the printer together; its answers wait in coming_
 * and move one at a time to arrived_, where Read takes them. The state lives in the cable, and a
 * line is a handle on it. Advance must run whenever the clock moves, and NextEvent says how far it
 * may jump.
 */
#include "tests/support/fake_cable.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace support {

using namespace platform;

class FakeLine : public Line {
public:
    explicit FakeLine(FakeCable& cable) : cable_(cable) { cable.open = true; }
    ~FakeLine() override {
        // Goes round Live, which would throw from a destructor once the cable is unplugged.
        cable_.open = cable_.dtr = cable_.rts = false;
        cable_.leaving_.clear();
    }

    void Configure(const LineSettings& settings) override { Live().settings = settings; }
    Bytes Read() override { return std::exchange(Live().arrived_, ""); }

    std::size_t Write(BytesView bytes) override {
        FakeCable& cable = Live();
        // An idle line starts counting from now, while a busy one appends to the time already
        // owed.
        if (cable.leaving_.empty()) cable.left_at_ = cable.now_;
        cable.left_at_ += cable.settings.ByteTime() * Length(bytes);
        cable.leaving_ += bytes;
        cable.sent += bytes;
        ++cable.writes;
        return bytes.size();
    }

    std::size_t Unsent() override {
        const FakeCable& cable = Live();
        if (cable.leaving_.empty()) return 0;
        // Rounds up, so a byte partly sent still counts: at 1000 ticks a byte, 1000 left give 1
        // and 1001 give 2.
        return (cable.left_at_ - cable.now_ - Duration(1)) / cable.settings.ByteTime() + 1;
    }

    std::optional<ModemStatus> Modem() override {
        const FakeCable& cable = Live();
        if (cable.signals == FakeCable::Signals::kNone) return std::nullopt;
        // Once bytes flow over USB, DSR drops with four still to come; MaySendToPc lets those
        // through without RTS.
        const std::size_t lag = cable.signals == FakeCable::Signals::kUsb && cable.flowing_ ? 4 : 0;
        const bool dsr = cable.Handshakes() ? cable.coming_.size() > lag : cable.dsr;
        return ModemStatus{cable.powered && dsr, cable.powered && cable.cts};
    }

    void SetDtr(bool on) override { Live().dtr = on; }
    void SetRts(bool on) override {
        if (std::exchange(Live().rts, on) != on) ++cable_.rts_edges;
        cable_.Advance();
    }

private:
    FakeCable& Live() {
        if (!cable_.present) throw std::system_error(EIO, std::generic_category());
        return cable_;
    }

    FakeCable& cable_;
};

std::unique_ptr<Line> FakeCable::Open(const LineSettings& with) {
    settings = with;
    dtr = rts = with.hardware_handshake;
    arrived_.clear();
    return std::make_unique<FakeLine>(*this);
}

bool FakeCable::Stalled() const {
    return settings.hardware_handshake && signals != Signals::kNone && !(cts && powered);
}

bool FakeCable::MaySendToPc() const {
    return !coming_.empty() && (!Handshakes() || rts || (signals == Signals::kUsb && flowing_));
}

void FakeCable::Advance() {
    const bool listening = printer != nullptr && powered && present;
    // Time spent stalled is added to the due time, so the remaining wire time stays frozen.
    if (Stalled()) left_at_ += now_ - advanced_to_;
    advanced_to_ = now_;
    if (!leaving_.empty() && left_at_ <= now_) {
        if (Handshakes()) coming_.clear();  // a printer that is spoken to stops talking
        const Bytes delivered = std::exchange(leaving_, "");
        if (listening) printer->Receive(delivered, now_);
    }
    if (listening) coming_ += printer->Transmit(now_);
    if (!powered) coming_.clear();

    if (next_arrival_ <= now_ && !coming_.empty()) {
        arrived_ += coming_.front();
        coming_.erase(0, 1);
        ++bytes_answered;
        flowing_ = true;
    }
    if (coming_.empty()) flowing_ = false;
    // A due arrival is used up even if its byte was dropped above; the next is then timed afresh.
    if (next_arrival_ <= now_) next_arrival_ = kNever;
    if (next_arrival_ == kNever && MaySendToPc()) next_arrival_ = now_ + settings.ByteTime();
}

Instant FakeCable::NextEvent() const {
    Instant next = next_arrival_;
    // A stalled due time recedes with the clock, so waiting for it would never end.
    if (!leaving_.empty() && !Stalled()) next = std::min(next, left_at_);
    if (printer != nullptr && powered && present) next = std::min(next, printer->NextTransmit());
    return next;
}

}  // namespace support
