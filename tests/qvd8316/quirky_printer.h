// A printer on the framed link whose timing a test decides. It reports station 1's button with the
// third CR that asks for it.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

#include "qvd8316/link/frame.h"
#include "simulator/printer.h"

namespace qvd8316 {

// Plays the printer's end of the framed link: Receive cuts the incoming bytes into frames and
// treats each as a reset, a poll or a data block. A block goes through the test's quirk, which may
// change its fate, and queues an answer. Only a later poll turns that answer into an output frame,
// which Transmit gives out once it is due. The toggle bits in state_ tell new blocks and answers
// from repeated ones, so a reset or PowerCycle replaces the whole of state_ at once.
class QuirkyPrinter : public simulator::Printer {
public:
    using Duration = platform::Duration;
    using Instant = platform::Instant;

    // A block as it arrives, and how the printer is going to deal with it.
    struct Block {
        BytesView data;
        int number;  // from 1
        Instant now;
        std::size_t accepted = data.size();
        int stripe_error = 0;  // reported for a command
        Duration deaf_for{};
        Duration toggle_after{};
        Duration answer_after{};      // never before the toggle
        bool busy = false;            // until the toggle shows
        bool button = false;          // reported in its answer
        std::deque<Duration> lags{};  // of the answers to the next polls
    };

    std::function<void(Block&)> quirk = [](Block&) {};
    bool ignores_repeats = false;
    bool own_crc = false;
    Instant deaf_until;
    Bytes printed;  // less the lone CRs

    // The counts of blocks and CRs and the printed bytes outlive the cut, so a quirk tied to a
    // block number does not strike twice.
    void PowerCycle(Instant back_on) {
        state_ = {};
        deaf_until = back_on;
    }

    void Receive(BytesView bytes, Instant now) override {
        // The time is checked again for each frame, so a block that makes the printer deaf also
        // loses the frames that came in behind it.
        while (!bytes.empty() && now >= deaf_until) {
            const BytesView frame = bytes.substr(0, kHeaderSize + platform::LowHighAt(bytes, 3));
            bytes.remove_prefix(frame.size());
            const int control = platform::Code(frame[6]);
            if (control == ControlloReset)
                state_ = {.answers = {{now, IdentitaTipo1}}};
            else if ((control & 0xCF) == ControlloInterroga)
                AnswerPoll(control, now);
            else
                Take(frame[5], frame.substr(7, frame.size() - 9), control & kDataToggle, now);
        }
    }

    Bytes Transmit(Instant now) override {
        return now >= NextTransmit() ? PopFront(state_.output).bytes : "";
    }

    Instant NextTransmit() const override {
        // Frames leave in queue order, so a delayed one at the front holds back those behind it.
        return state_.output.empty() ? platform::kNever : state_.output.front().due;
    }

private:
    struct Timed {
        Instant due;
        Bytes bytes;
    };
    struct State {
        int taken_toggle = 0;
        int shown_toggle = 0;
        int answer_toggle = 0;
        Instant toggle_due{};
        Instant busy_until{};
        Bytes fields{};
        std::deque<Timed> answers{};
        std::deque<Duration> lags{};
        std::deque<Timed> output{};
    };

    template <typename Item>
    static Item PopFront(std::deque<Item>& items) {
        Item front = std::move(items.front());
        items.pop_front();
        return front;
    }

    void Take(int channel, BytesView data, int toggle, Instant now) {
        // A reset puts taken_toggle at 0, so with ignores_repeats the first block after it must
        // carry the toggle set, or it is dropped unanswered.
        if (std::exchange(state_.taken_toggle, toggle) == toggle && ignores_repeats) return;
        Block block{data, ++blocks_, now};
        // The short circuit counts lone CRs only. The quirk runs after this and can still override
        // the button.
        block.button = data == "\r" && ++returns_ >= 3;
        quirk(block);

        if (data != "\r") printed += data.substr(0, block.accepted);
        deaf_until = now + block.deaf_for;
        state_.toggle_due = now + block.toggle_after;
        if (block.busy) state_.busy_until = state_.toggle_due;
        state_.lags = block.lags;
        Bytes status = platform::Chr({block.button ? 0x20 : 0, 0, 0});
        if (channel == CanaleRisposta) status += platform::Chr({block.stripe_error, 0});
        state_.answers.push_back({now + std::max(block.toggle_after, block.answer_after),
                                  status + platform::LowHigh(block.accepted)});
    }

    void AnswerPoll(int control, Instant now) {
        // Evaluated afresh at each call: taking a new answer flips answer_toggle, so the second
        // call finds the PC behind and the fields go out. They are repeated at each poll until the
        // PC's bit matches.
        const auto pc_is_behind = [&] { return (control & kAnswerToggle) != state_.answer_toggle; };
        if (now >= state_.toggle_due) state_.shown_toggle = state_.taken_toggle;
        if (!pc_is_behind() && !state_.answers.empty() && now >= state_.answers.front().due) {
            state_.fields = PopFront(state_.answers).bytes;
            state_.answer_toggle ^= kAnswerToggle;
        }
        const int ready = now >= state_.busy_until ? kReady : 0;
        Trama frame = BuildFrame(CanaleDati, ready | state_.shown_toggle | state_.answer_toggle,
                                 pc_is_behind() ? state_.fields : "");
        if (own_crc) frame.back() ^= 0x55;
        state_.output.push_back({state_.lags.empty() ? now : now + PopFront(state_.lags), frame});
    }

    State state_;
    int blocks_ = 0;
    int returns_ = 0;
};

}  // namespace qvd8316
