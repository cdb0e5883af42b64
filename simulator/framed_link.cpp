/*
 * Cuts frames out of a byte stream, gathers their data into transfers and answers when polled.
 * Receive passes each frame with a good CRC to HandleFrame; blocks collect in transfer_ until the
 * last one, when the subclass's Take yields the answer. Nothing is sent unasked: AnswerPoll queues
 * frames in output_, and Transmit empties it. Two toggle bits let both ends recognise a repeated
 * block or answer.
 */
#include "simulator/framed_link.h"

#include <utility>

namespace simulator {

using namespace platform;

namespace {

constexpr BytesView kStart = "\x1B[c";
constexpr std::size_t kHeaderSize = 5;
// The length counts channel, control, data and CRC, so 4 is a frame without data and 260 one with
// 256 bytes.
constexpr std::size_t kShortestLength = 4;
constexpr std::size_t kLongestLength = 260;
constexpr Duration kFrameGap = std::chrono::seconds(1);

constexpr int kReady = 0x40;
constexpr int kDataToggle = 0x20;
constexpr int kAnswerToggle = 0x10;
enum Control { kReset = 0xCC, kPoll = 0xCD, kLastBlock = 0xCE, kBlock = 0xCF };

// CRC-16/X-25, a byte at a time.
Bytes Crc(BytesView bytes) {
    unsigned crc = 0xFFFF;
    for (char byte : bytes) {
        unsigned mixed = (crc ^ Code(byte)) & 0xFF;
        mixed = (mixed ^ mixed << 4) & 0xFF;
        crc = crc >> 8 ^ mixed << 8 ^ mixed << 3 ^ mixed >> 4;
    }
    return LowHigh(crc ^ 0xFFFF);
}

}  // namespace

void FramedLink::Receive(BytesView bytes, Instant now) {
    // After a silence, what is left over is a frame that will never be finished.
    if (now - std::exchange(last_input_, now) > kFrameGap) input_.clear();
    input_ += bytes;

    while (input_.size() >= kHeaderSize) {
        const std::size_t length = LowHighAt(input_, kStart.size());
        // Without a valid frame at the front only one byte goes, so a start sequence hidden
        // further on is still found.
        std::size_t used = 1;
        if (input_.starts_with(kStart) && length >= kShortestLength && length <= kLongestLength) {
            if (input_.size() < kHeaderSize + length) return;
            const BytesView body = BytesView(input_).substr(0, kHeaderSize + length - 2);
            if (input_.substr(body.size(), 2) == Crc(body)) {
                // The data is a view into input_, so the erase has to wait until the frame is
                // handled.
                HandleFrame(Code(body[5]), Code(body[6]), body.substr(7), now);
                used = body.size() + 2;
            }
        }
        input_.erase(0, used);
    }
}

Bytes FramedLink::Transmit(Instant /*now*/) {
    return std::exchange(output_, "");
}

void FramedLink::HandleFrame(int channel, int control, BytesView data, Instant now) {
    switch (control & ~(kDataToggle | kAnswerToggle)) {
        case kReset:
            // With the toggle at 0, the first block after a reset must have its bit set, as in
            // 0xEF, or it counts as a repeat.
            data_toggle_ = answer_toggle_ = 0;
            transfer_.clear();
            answer_ = Chr({0x80, 0x00, 0x1B, 0x12, 0x72});
            answer_is_new_ = true;
            break;
        case kPoll: AnswerPoll(channel, control, now); break;
        case kBlock:
        case kLastBlock: HandleBlock(channel, control, data, now); break;
        default: break;
    }
}

void FramedLink::HandleBlock(int channel, int control, BytesView data, Instant now) {
    const bool repeated = (control & kDataToggle) == data_toggle_;
    // A block refused while busy leaves the toggle alone, so the next status shows that it was not
    // taken.
    if (repeated || Busy(now)) return;
    data_toggle_ ^= kDataToggle;
    transfer_ += data;
    if ((control & ~(kDataToggle | kAnswerToggle)) != kLastBlock) return;

    const Outcome outcome = Take(channel, std::exchange(transfer_, ""), now);
    answer_ = Chr({outcome.first_status_byte}) + Bytes(channel == 1 ? 2 : 4, '\0');
    answer_ += LowHigh(outcome.accepted);
    if (!outcome.reply.empty()) answer_ += LowHigh(outcome.reply.size()) + outcome.reply;
    answer_is_new_ = true;
}

// An answer is repeated until a poll shows that the PC has it.
void FramedLink::AnswerPoll(int channel, int control, Instant now) {
    // Busy is asked first, so a busy printer does not use up the new-answer mark. After a reset,
    // poll 0xCD turns the toggle to 0x10 and gets the answer; poll 0xDD then matches and gets
    // empty fields.
    if (!Busy(now) && std::exchange(answer_is_new_, false)) answer_toggle_ ^= kAnswerToggle;
    const Bytes fields = (control & kAnswerToggle) != answer_toggle_ ? answer_ : "";
    const int status = (Busy(now) ? 0 : kReady) | data_toggle_ | answer_toggle_;
    const Bytes frame =
        Bytes(kStart) + LowHigh(kShortestLength + fields.size()) + Chr({channel, status}) + fields;
    output_ += frame + Crc(frame);
}

}  // namespace simulator
