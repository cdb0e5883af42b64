// The two kinds of cable to a printer. No call blocks; a failure is a std::system_error.
#pragma once

#include <optional>

#include "platform/host/clock.h"
#include "platform/text/bytes.h"

namespace platform {

enum class Parity { kNone, kOdd, kEven, kMark, kSpace };

struct LineSettings {
    int speed = 9600;
    Parity parity = Parity::kNone;
    int data_bits = 8;
    int stop_bits = 1;
    // Output pauses while CTS is down, and the line opens with DTR and RTS raised.
    bool hardware_handshake = false;
    // The driver is asked to pass each byte on at once. It may refuse.
    bool low_latency = false;

    // Reads a text such as "9600,N,8,1".
    static std::optional<LineSettings> Parse(BytesView text);

    // How long one byte takes on the wire.
    Duration ByteTime() const;
    bool operator==(const LineSettings&) const = default;
};

struct ModemStatus {
    bool dsr = false;
    bool cts = false;
};

// A raw serial line, held exclusively for as long as the object lives.
class Line {
public:
    virtual ~Line() = default;

    virtual void Configure(const LineSettings& settings) = 0;

    // What has arrived, possibly nothing.
    virtual Bytes Read() = 0;
    // Queues what there is room for, and tells how much that was.
    virtual std::size_t Write(BytesView bytes) = 0;
    // How many written bytes have not yet left the port.
    virtual std::size_t Unsent() = 0;

    // Nothing on a line without modem signals, where SetDtr and SetRts have no effect either.
    virtual std::optional<ModemStatus> Modem() = 0;
    virtual void SetDtr(bool on) = 0;
    virtual void SetRts(bool on) = 0;
};

// A parallel printer, or what stands in for one. Out of paper is the failure ENOSPC.
class ParallelLine {
public:
    virtual ~ParallelLine() = default;

    virtual std::size_t Write(BytesView bytes) = 0;
    // Whether the device has taken all that was written, so that closing it loses nothing.
    virtual bool Drained() = 0;
};

}  // namespace platform
