// A complete run, over and over, with the printer lost one step later each time.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/hex.h"
#include "tests/support/stations.h"

namespace {

using namespace support;
using platform::Contains;
using Signals = FakeCable::Signals;

enum class Loss { kSwitchedOff, kSilentOnALineWithoutSignals, kAdapterPulled };
const auto kLosses =
    testing::Values(Loss::kSwitchedOff, Loss::kSilentOnALineWithoutSignals, Loss::kAdapterPulled);

void Lose(FakeCable& cable, Loss loss) {
    (loss == Loss::kAdapterPulled ? cable.present : cable.powered) = false;
}

int Count(BytesView text, BytesView part) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != BytesView::npos; ++at) ++count;
    return count;
}

// Passes a number of strings on to the printer, and loses it before it can answer the last.
class Countdown : public simulator::Printer {
public:
    Countdown(simulator::Printer& printer, int strings, std::function<void()> lose)
        : printer_(printer), left_(strings), lose_(std::move(lose)) {}

    void Receive(BytesView bytes, Instant now) override {
        if (--left_ == 0) lose_();
        if (!Lost()) printer_.Receive(bytes, now);
    }
    Bytes Transmit(Instant now) override {
        Bytes bytes = Lost() ? "" : printer_.Transmit(now);
        said += bytes;
        return bytes;
    }
    Instant NextTransmit() const override {
        return Lost() ? platform::kNever : printer_.NextTransmit();
    }
    bool Lost() const { return left_ <= 0; }

    Bytes said;

private:
    simulator::Printer& printer_;
    int left_;
    std::function<void()> lose_;
};

class KrdPowerCut : public testing::TestWithParam<std::tuple<const char*, Loss>> {};

TEST_P(KrdPowerCut, EndsInAMessageOrAWaitThatEscEndsAndCertifiesNothingUnread) {
    const auto [command_line, loss] = GetParam();
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        KrdStation station;
        FakeHost& host = station.host;
        bool escaped = false;
        Countdown cable(station.printer, step, [&, loss = loss] {
            Lose(host.com1, loss);
            // Longer than all the time-outs of a run together.
            host.After(std::chrono::minutes(6), [&] {
                escaped = host.Shows("'ESC' per abbandonare");
                host.Type(kEscKey);
            });
        });
        host.com1.Plug(
            cable, loss == Loss::kSilentOnALineWithoutSignals ? Signals::kNone : Signals::kReady);
        station.Choose(0, true);
        const Ending ending = station.Run(command_line);
        if (!cable.Lost()) break;

        ASSERT_FALSE(host.com1.open);
        const bool told = std::ranges::any_of(station.dialogue, [](const std::string& box) {
            return box.starts_with("ERRORE") || box.starts_with("Errore") ||
                   box == "Test stampa logo errata";
        });
        const Bytes& sent = host.com1.sent;
        const int readings = Count(cable.said, "r\x02=");
        const bool marker_read = Contains(cable.said, "\x11\x16\x9D");
        // Nothing can show a loss after the last send, nor, without signals, after the last reply.
        // The report then never comes out of the printer.
        const bool unseen = loss == Loss::kSilentOnALineWithoutSignals
                                ? readings == 8 || marker_read
                                : sent.ends_with(B("-«0D 1B 6C 00 0C»"));
        ASSERT_TRUE(escaped || ((told || unseen) && ending == Ending::kRestarted)) << host.Text();

        ASSERT_TRUE(!Contains(sent, "magnetico : OK") || readings >= 5);
        ASSERT_TRUE(!Contains(sent, "campioni  : OK") || readings == 8);
        ASSERT_TRUE(!Contains(sent, "marker : OK") || marker_read);
    }
    EXPECT_GT(step, 200);
}

INSTANTIATE_TEST_SUITE_P(Editions, KrdPowerCut,
                         testing::Combine(testing::Values("2 QVD 7148", "2 QVD 8520", "2 DORN 736"),
                                          kLosses));

class QvdPowerCut : public testing::TestWithParam<std::tuple<bool, Loss>> {};

// The printer is lost as it takes a string, so that its answer never comes, or just after it has
// answered, so that the next string never arrives.
TEST_P(QvdPowerCut, EndsWithTheFailureInViewAndCertifiesNothingUnread) {
    const auto [after_answer, loss] = GetParam();
    QvdStation whole;
    whole.Run("1");
    const std::size_t strings = whole.printer.strings.size();
    ASSERT_GT(strings, 100U);

    for (std::size_t step = 0; step < strings - (after_answer ? 1 : 0); ++step) {
        SCOPED_TRACE(step);
        QvdStation station(loss == Loss::kSilentOnALineWithoutSignals ? Signals::kNone
                                                                      : Signals::kHandshake);
        FakeHost& host = station.host;
        int readings = 0;
        station.printer.tamper = [&, after_answer = after_answer, loss = loss](BytesView data,
                                                                               auto& outcome) {
            // An operator in a hurry keeps the hundreds of runs short.
            if (data == "\r") outcome.first_status_byte = host.Shows("<STATION1>") ? 0x20 : 0x10;
            const bool now = data != "\r" && station.printer.strings.size() == step;
            if (!outcome.reply.empty() && (!now || after_answer)) ++readings;
            const int answer_bytes =
                outcome.reply.empty() ? 16 : 18 + platform::Length(outcome.reply);
            if (!now) return;
            host.After(host.com1.settings.ByteTime() * (after_answer ? answer_bytes + 2 : 0),
                       [&host, loss] { Lose(host.com1, loss); });
            // A printer lost just before a station wait needs Esc, once. By this time any other
            // run is over.
            if (after_answer)
                host.After(std::chrono::minutes(6), [&host] {
                    EXPECT_TRUE(host.RowBegins(24, "ERRORE") && host.Shows("<STATION"));
                    host.Type(kEscKey);
                });
        };
        int passes = 0;
        host.On("TEST INTERFACCIA PARALLELA", [&] {
            host.Type(kEnterKey);
            host.On("Premere <ENTER> per proseguire", [&] { passes = Count(host.Text(), " OK"); });
        });
        ASSERT_EQ(station.Run("1"), Ending::kReturned);

        ASSERT_FALSE(host.com1.open);
        ASSERT_EQ(station.pauses.size(), 1U);
        ASSERT_TRUE(
            station.pauses[0].ends_with("ERRORE : stampante spenta o scollegata - verificare\n"));
        ASSERT_LE(passes, readings);
        ASSERT_LE(Count(host.com1.sent, " OK\r\n"), readings);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, QvdPowerCut, testing::Combine(testing::Bool(), kLosses));

}  // namespace
