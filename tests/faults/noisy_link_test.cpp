// Two honest ends, the real link and the stand-in's, with a bad wire between them.
#include <gtest/gtest.h>

#include <random>

#include "qvd8316/banco/moduli.h"
#include "qvd8316/banco/screen.h"
#include "simulator/framed_link.h"
#include "tests/support/fake_host.h"

namespace qvd8316 {
namespace {

using namespace platform;
using namespace support;
using std::chrono::milliseconds;

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    std::size_t Below(std::size_t limit) { return engine_() % limit; }
    bool OneIn(std::size_t odds) { return Below(odds) == 0; }

private:
    std::mt19937 engine_;
};

// At times busy, and at times it takes only the head of a string.
class MoodyPrinter : public simulator::FramedLink {
public:
    explicit MoodyPrinter(Dice& dice) : dice_(dice) {}

    Bytes printed;

private:
    Outcome Take(int /*channel*/, BytesView data, Instant now) override {
        if (dice_.OneIn(20)) busy_until_ = now + milliseconds(dice_.Below(500));
        if (dice_.OneIn(10)) data = data.substr(0, dice_.Below(data.size()));
        printed += data;
        return {data.size(), 0, Bytes(data.substr(0, 20))};
    }
    bool Busy(Instant now) const override { return now < busy_until_; }

    Dice& dice_;
    Instant busy_until_;
};

class BadWire : public simulator::Printer {
public:
    BadWire(simulator::Printer& printer, Dice& dice) : printer_(printer), dice_(dice) {}

    void Receive(BytesView bytes, Instant now) override {
        const Bytes spoiled = Spoil(Bytes(bytes));
        const std::size_t cut = dice_.Below(spoiled.size() + 1);
        printer_.Receive(spoiled.substr(0, cut), now);
        printer_.Receive(spoiled.substr(cut), now);
    }

    Bytes Transmit(Instant now) override {
        Bytes passed = now >= NextTransmit() ? std::exchange(held_, "") : "";
        const Bytes answer = Spoil(printer_.Transmit(now));
        if (answer.empty() || !held_.empty()) {
            held_ += answer;
            return passed;
        }
        // The rest of a split frame comes after a pause, once in a while too late for its poll.
        const std::size_t cut = dice_.OneIn(20) ? dice_.Below(answer.size()) : answer.size();
        held_ = answer.substr(cut);
        held_until_ = now + milliseconds(dice_.OneIn(50) ? 3100 : dice_.Below(30));
        return passed + answer.substr(0, cut);
    }

    Instant NextTransmit() const override { return held_.empty() ? kNever : held_until_; }

private:
    Bytes Spoil(Bytes bytes) {
        if (bytes.empty() || !dice_.OneIn(40)) return bytes;
        const std::size_t at = dice_.Below(bytes.size());
        switch (dice_.Below(6)) {
            case 0: return "";
            case 1: return bytes.erase(at, 1);
            case 2:
                return bytes.insert(at, 1 + dice_.Below(4), static_cast<char>(dice_.Below(256)));
            default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice_.Below(8)); return bytes;
        }
    }

    simulator::Printer& printer_;
    Dice& dice_;
    Bytes held_;
    Instant held_until_;
};

class NoisyLink : public testing::TestWithParam<unsigned> {};

// The parameter is the seed. Four of them make 10,000 strings.
TEST_P(NoisyLink, EveryStringArrivesExactlyOnceOrItsFailureIsShown) {
    using enum FakeCable::Signals;
    constexpr int kStrings = 2500;
    Dice dice(GetParam());
    MoodyPrinter printer(dice);
    BadWire wire(printer, dice);
    FakeHost host;
    host.time_limit = std::chrono::hours(10);
    host.com1.Plug(wire, std::array{kNone, kHandshake, kUsb}[GetParam() % 3]);
    Banco banco(host, {});
    banco.PortaCom = 1;
    ApriLinea(banco);

    int failures = 0;
    for (int number = 0; number < kStrings; ++number) {
        // Of any length that the program sends.
        Bytes data = std::to_string(number) + ":";
        for (std::size_t left = dice.Below(250); left > 0; --left)
            data += static_cast<char>(dice.Below(256));
        const auto mode = dice.OneIn(5) ? ModoInvio::kCommandWithReply : ModoInvio::kPrintData;
        ShowRow(banco, kLinkFailureRow, "");
        printer.printed.clear();

        const Transfer last = InviaSuLinea(banco, data, mode);
        const bool failure_shown = host.RowBegins(24, "ERRORE : stampante spenta o scollegata");
        ASSERT_EQ(failure_shown, last.result != Result::kOk) << "string " << number;
        ASSERT_EQ(printer.printed, failure_shown ? data.substr(0, printer.printed.size()) : data)
            << "string " << number;
        if (!failure_shown && mode == ModoInvio::kCommandWithReply) {
            ASSERT_EQ(last.reply, data.substr(data.size() - last.accepted, 20));
        }
        if (failure_shown) {
            ++failures;
            // The operator repeats the test, in a new cycle of the menu.
            ChiudiLinea(banco);
            ApriLinea(banco);
        }
    }
    // The wire must have bitten, and the link must have got most strings through all the same.
    EXPECT_GT(failures, kStrings / 100);
    EXPECT_LT(failures, kStrings * 2 / 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoisyLink, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace qvd8316
