#include "qvd8316/link/frame.h"

namespace qvd8316 {

using namespace platform;

namespace {

constexpr std::size_t kStatusPosition = 6;
constexpr std::size_t kCrcSize = 2;

constexpr std::size_t StatusCount(int channel) {
    return channel == CanaleDati ? 3 : 5;
}

}  // namespace

void AggiungiCrc(Bytes& bytes) {
    unsigned crc = 0xFFFF;
    for (char byte : bytes) {
        crc ^= Code(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? crc >> 1 ^ 0x8408 : crc >> 1;
    }
    bytes += LowHigh(crc ^ 0xFFFF);
}

Trama BuildFrame(int channel, int control, BytesView data) {
    Trama frame(kFrameStart);
    frame += LowHigh(kShortestLength + data.size()) + Chr({channel, control});
    frame += data;
    AggiungiCrc(frame);
    return frame;
}

bool TramaRisposta::CrcMatches() const {
    Bytes expected = frame_.substr(0, frame_.size() - kCrcSize);
    AggiungiCrc(expected);
    return expected == frame_;
}

std::uint8_t TramaRisposta::ByteStato() const {
    return Code(frame_.at(kStatusPosition));
}

BytesView TramaRisposta::Fields() const {
    return BytesView(frame_).substr(kStatusPosition + 1, LengthField() - kShortestLength);
}

BytesView TramaRisposta::StatusBytes(int channel) const {
    return Fields().substr(0, StatusCount(channel));
}

std::optional<std::size_t> TramaRisposta::AcceptedCount(int channel) const {
    if (Fields().size() < StatusCount(channel) + 2) return std::nullopt;
    return LowHighAt(Fields(), StatusCount(channel));
}

BytesView TramaRisposta::Reply() const {
    constexpr std::size_t kLengthAt = StatusCount(CanaleRisposta) + 2;
    if (Fields().size() < kLengthAt + 2) return {};
    return Fields().substr(kLengthAt + 2, LowHighAt(Fields(), kLengthAt));
}

}  // namespace qvd8316
