// The frames of the link, the same in both directions:
//
//     1B 5B 63   length (2)   channel   control or status   data ...   CRC (2)
//
// The length counts the bytes behind it. Numbers go low byte first. Nothing here does I/O.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text/bytes.h"

namespace qvd8316 {

using platform::Bytes;
using platform::BytesView;

using Trama = Bytes;

inline constexpr BytesView kFrameStart = "\x1B[c";
constexpr std::size_t kHeaderSize = 5;      // the start bytes and the length field
constexpr std::size_t kShortestLength = 4;  // channel, control and CRC
constexpr std::size_t kLargestBlock = 256;

constexpr int CanaleDati = 1;      // print data
constexpr int CanaleRisposta = 2;  // commands that bring a reply

constexpr std::uint8_t ControlloReset = 0xCC;
constexpr std::uint8_t ControlloInterroga = 0xCD;
constexpr std::uint8_t ControlloUltimoBlocco = 0xCE;
constexpr std::uint8_t ControlloBlocco = 0xCF;

// Bits of the printer's status byte. The PC's own toggles take the same places in its control byte.
constexpr std::uint8_t kReady = 0x40;
constexpr std::uint8_t kDataToggle = 0x20;
constexpr std::uint8_t kAnswerToggle = 0x10;

// What the answer to a reset begins with.
inline const Bytes IdentitaTipo1 = platform::Chr({0x80, 0x00, 0x1B, 0x12, 0x72});
inline const Bytes IdentitaTipo2 = platform::Chr({0x80, 0x00, 0x1C, 0x10, 0x81});
inline const Bytes IdentitaCanale2 = platform::Chr({0x05, 0x80, 0x80, 0x00, 0x00, 0x00, 0x80});

// Appends the CRC-16/X-25 of all the bytes so far.
void AggiungiCrc(Bytes& bytes);

Trama BuildFrame(int channel, int control, BytesView data = "");

// A complete frame from the printer. A field that the frame does not wholly hold is absent.
class TramaRisposta {
public:
    TramaRisposta() : TramaRisposta(BuildFrame(0, 0)) {}
    explicit TramaRisposta(Trama frame) : frame_(std::move(frame)) {}

    const Trama& frame() const { return frame_; }
    bool CrcMatches() const;
    std::size_t LengthField() const { return frame_.size() - kHeaderSize; }
    std::uint8_t ByteStato() const;
    // All that stands between the status byte and the CRC.
    BytesView Fields() const;

    // The fields of the answer that closes a transfer on this channel.
    BytesView StatusBytes(int channel) const;
    std::optional<std::size_t> AcceptedCount(int channel) const;
    BytesView Reply() const;  // on CanaleRisposta

private:
    Trama frame_;
};

}  // namespace qvd8316
