// Frames, the driver and the protocol, against a printer that answers from a script.
#include <gtest/gtest.h>

#include <algorithm>

#include "qvd8316/link/protocol.h"
#include "tests/support/fake_host.h"
#include "tests/support/hex.h"
#include "tests/support/scripted_printer.h"

namespace qvd8316 {
namespace {

using namespace platform;
using namespace support;
using namespace std::chrono_literals;
using Signals = FakeCable::Signals;

TEST(Frames, TheCheckValueAndTheWorkedFrames) {
    Bytes digits = "123456789";
    AggiungiCrc(digits);
    EXPECT_EQ(digits, B("123456789«6E 90»"));
    EXPECT_EQ(BuildFrame(0, 0xCC), B("«1B 5B 63 04 00 00 CC 8C E0»"));
    EXPECT_EQ(BuildFrame(1, 0xCC), B("«1B 5B 63 04 00 01 CC 54 F9»"));
    EXPECT_EQ(BuildFrame(1, 0xCD), B("«1B 5B 63 04 00 01 CD DD E8»"));
    EXPECT_EQ(BuildFrame(1, 0xDD), B("«1B 5B 63 04 00 01 DD 5C F8»"));
    EXPECT_EQ(BuildFrame(2, 0xCD), B("«1B 5B 63 04 00 02 CD B5 C2»"));
    // The length counts the channel, the control byte, the data and the two CRC bytes: 4 without
    // data, 5 with one byte. It leaves out itself and the three bytes in front.
    EXPECT_EQ(BuildFrame(1, 0xFE, "A"), B("«1B 5B 63 05 00 01 FE 41 FB 39»"));
}

// Gives at least two digits. The recursion drops the leading zero of the upper part, so 0x3F9
// becomes 3 and F9; this holds up to 0xFFF.
Bytes Hex(int value) {
    constexpr BytesView kDigits = "0123456789ABCDEF";
    return (value > 0xFF ? Hex(value / 256).substr(1) : "") + kDigits[value / 16 % 16] +
           kDigits[value % 16];
}

// Notes each access as "3F9<03" or "21?", with a "!" in front while interrupts are disabled.
class WatchedPc : public Pc {
public:
    using Pc::Pc;
    std::uint8_t In(int address) override {
        Note(Hex(address) + "?");
        return Pc::In(address);
    }
    void Out(int address, std::uint8_t value) override {
        Note(Hex(address) + "<" + Hex(value));
        Pc::Out(address, value);
    }

    Bytes accesses;

private:
    void Note(const Bytes& access) { accesses += (InterruptsEnabled() ? "" : "!") + access + " "; }
};

struct DriverTest : testing::Test {
    DriverTest() {
        host.com1.Plug(printer, Signals::kHandshake);
        host.com2.Plug(printer, Signals::kHandshake);
    }
    // Runs the driver until it hands over a frame or 20 ticks, a little over a second, have
    // passed; the result is then empty.
    Trama Receive(BytesView bytes) {
        host.com1.Inject(bytes);
        Trama frame;
        driver.ContatoreTick = 0;
        while (driver.RiceviTrama(frame) != DriverResult::kFrameTaken && driver.ContatoreTick < 20)
            driver.Idle();
        driver.TurnReceiverOff();
        return frame;
    }

    FakeHost host;
    ScriptedPrinter printer;
    WatchedPc pc{host};
    Driver driver{pc, {}};
};

TEST_F(DriverTest, InstallsAndRemovesItselfRegisterByRegister) {
    const InterruptRoutine before = [] {};
    pc.SetVector(0x0B, &before);
    pc.SetVector(0x1C, &before);
    // The mask at port 21 goes from B8 to B0, which clears bit 3 for IRQ 3, the line behind vector
    // 0B. Release sets it again.
    const Bytes enable = "2F8? 2F8? 2FC<08 !2F9<03 !21? !21<B0 ";
    const Bytes release = "!2F9<00 !21? !21<B8 2FC<00 ";

    ASSERT_TRUE(driver.Install(3));
    // Install takes the port, releases it and takes it once more, so the record holds all three.
    EXPECT_EQ(std::exchange(pc.accesses, ""), enable + release + enable);
    EXPECT_TRUE(host.com2.open && !host.com2.dtr && !host.com2.settings.hardware_handshake);
    driver.AttendiTick(182);
    EXPECT_NEAR(host.Seconds(), 10, 0.06);

    pc.accesses.clear();
    driver.Remove();
    // A second removal repeats the register writes but must leave the vectors as the first one
    // restored them.
    driver.Remove();
    EXPECT_EQ(pc.accesses, release + release);
    EXPECT_EQ(pc.GetVector(0x0B), &before);
    EXPECT_EQ(pc.GetVector(0x1C), &before);
    EXPECT_FALSE(host.com2.open);
}

TEST_F(DriverTest, TouchesNothingForAPortThatIsNotThere) {
    host.com1.present = false;
    EXPECT_FALSE(driver.Install(1));
    // After a failed Install there is nothing to restore, so Remove must not write to a port or
    // vector either.
    driver.Remove();
    EXPECT_EQ(pc.BiosComWord(1), 0);
    EXPECT_EQ(pc.accesses, "");
    EXPECT_EQ(pc.GetVector(0x1C), nullptr);
}

TEST_F(DriverTest, SendsOneFrameAtATime) {
    driver.Install(1);
    // An empty string counts as started but does not occupy the sender, or "one" would be refused
    // as busy.
    EXPECT_EQ(driver.AvviaTrasmissione(""), DriverResult::kStarted);
    EXPECT_EQ(driver.AvviaTrasmissione("one"), DriverResult::kStarted);
    EXPECT_EQ(driver.AvviaTrasmissione("two"), DriverResult::kBusy);
    driver.Idle();
    EXPECT_EQ(host.com1.sent, "one");
}

TEST_F(DriverTest, ShakesHandsOnEveryByte) {
    driver.Install(1);
    driver.Idle();
    pc.accesses.clear();
    const Trama frame = BuildFrame(1, 0x40);
    EXPECT_EQ(Receive(frame), frame);
    // For one byte the interrupt is identified, the byte read, RTS dropped, the modem status read,
    // RTS raised, and the interrupt ended with 20 to port 20. 08 and 0A differ in the RTS bit.
    EXPECT_TRUE(Contains(pc.accesses, "3FA? 3F8? 3FC<08 3FE? 3FC<0A 20<20 ")) << pc.accesses;
    // Up when armed, down and up for eight bytes, and down for the last.
    EXPECT_EQ(host.com1.rts_edges, 18);
    EXPECT_EQ(driver.LeggiRts(), 0);
}

TEST_F(DriverTest, HoldsACompleteFrameBackWhileDsrIsOn) {
    host.com1.signals = Signals::kReady;
    driver.Install(1);
    Trama frame;
    EXPECT_EQ(driver.RiceviTrama(frame), DriverResult::kNoFrameYet);
    host.com1.Inject(BuildFrame(1, 0x40) + "more");
    // Two ticks let the bytes come in, so that DSR is all that holds the frame back.
    driver.AttendiTick(2);
    EXPECT_EQ(driver.RiceviTrama(frame), DriverResult::kStillSending);
    host.com1.dsr = false;
    EXPECT_EQ(driver.RiceviTrama(frame), DriverResult::kFrameTaken);
    EXPECT_EQ(frame, BuildFrame(1, 0x40));
}

TEST_F(DriverTest, TheOpenForgetsAHalfReceivedFrame) {
    const Trama frame = BuildFrame(1, 0x40);
    Trama unfinished;
    driver.Install(1);
    driver.RiceviTrama(unfinished);
    // These are seven of nine bytes. If they survived the new Install, the start of the next frame
    // would be taken for the missing two.
    host.com1.Inject(frame.substr(0, 7));
    driver.AttendiTick(2);
    driver.Remove();
    driver.Install(1);
    EXPECT_EQ(Receive(frame), frame);
}

TEST_F(DriverTest, FindsTheFrameAmongOtherBytes) {
    const Trama frame = BuildFrame(1, 0x40, "\x1B[c in the data");
    const Trama largest = BuildFrame(1, 0x40, Repeat("x", 391));
    // The third row has a length of 3, below the least of 4. The fourth has 396, one more than the
    // largest frame, with 391 bytes of data plus 4. In the last row a stray 1B right before the
    // header costs the whole frame.
    const std::vector<std::pair<Bytes, Trama>> cases{
        {"noise" + frame, frame},
        {"\x1B[A" + frame, frame},
        {B("«1B 5B 63 03 00»") + frame, frame},
        {B("«1B 5B 63 8C 01»") + frame, frame},
        {largest, largest},
        {"\x1B" + BuildFrame(1, 0x40), ""},
    };
    for (Signals signals : {Signals::kHandshake, Signals::kUsb, Signals::kNone}) {
        host.com1.signals = signals;
        driver.Install(1);
        for (const auto& [bytes, found] : cases) EXPECT_EQ(Receive(bytes), found);
        driver.Remove();
    }
}

Trama Answer(int status, std::string_view fields = "") {
    return BuildFrame(9, status, B(fields));
}

// Position 6 is the status byte, where bits 4 and 5 change and the CRC no longer fits. Position 0
// breaks the header, so no frame is found at all.
Trama Damaged(Trama frame, std::size_t position = 6) {
    frame[position] ^= 0x30;
    return frame;
}

// A script plays the printer: a poll takes the next entry of answers, or afterwards when none is
// left, and an empty entry is silence. In a status, bit 5 shows the toggle of the last block
// taken, a change of bit 4 marks a new answer, and bit 6 says that the printer is ready.
struct ProtocolTest : testing::Test {
    ProtocolTest() {
        printer.answer = [this](BytesView bytes) { return Hear(bytes); };
        host.com1.Plug(printer, Signals::kHandshake);
        // 54 ticks, about three seconds, are the time allowed for an answer.
        link.ApriCollegamento(0x101, nullptr, 54);
    }

    // Notes each frame as "channel:control", a block with its size, and answers the polls.
    Bytes Hear(BytesView bytes) {
        Bytes said;
        while (!bytes.empty()) {
            // One write can hold several frames, so they are cut apart by their length, which
            // leaves out the first 5 bytes. The mask below ignores bits 4 and 5, so CD, DD, ED and
            // FD count as polls.
            const std::size_t length = LowHighAt(bytes, 3);
            frames += std::to_string(bytes[5]) + ":" + Hex(Code(bytes[6]));
            frames += length > 4 ? "+" + std::to_string(length - 4) + " " : " ";
            if ((Code(bytes[6]) & 0xCF) == 0xCD) {
                said = answers.empty() ? afterwards : answers.front();
                if (!answers.empty()) answers.pop_front();
            }
            bytes.remove_prefix(5 + length);
        }
        return said;
    }

    // Four answers for the warm-up, then these.
    void AfterWarmUp(std::initializer_list<Trama> rest, int status = 0x40) {
        frames.clear();
        answers.assign(4, Answer(status));
        answers.insert(answers.end(), rest);
    }

    const Bytes warm_up = Repeat("1:CD ", 4);
    FakeHost host;
    ScriptedPrinter printer;
    Pc pc{host};
    Protocol link{pc, {}};
    std::deque<Trama> answers;
    Trama afterwards;
    Bytes frames;
};

TEST_F(ProtocolTest, TheResetIdentifiesThePrinter) {
    // The frame goes out, but no poll follows and the result is a mismatch, since no printer has
    // been identified yet.
    EXPECT_EQ(link.ResetCollegamento(2), Result::kMismatch);
    answers = {Answer(0x40), Answer(0x60), Answer(0x70, "«80 00 1C 10 81»")};
    EXPECT_EQ(link.ResetCollegamento(5), Result::kOk);
    EXPECT_EQ(link.TipoStampante, 2);
    answers = {Answer(0x50, "«05 80 80 00 00 00 80»")};
    EXPECT_EQ(link.ResetCollegamento(2), Result::kOk);
    EXPECT_EQ(frames, "2:CC 0:CC 1:CD 1:CD 1:ED 2:CC 2:CD ");

    // Four bytes are no identity: that reset fails and leaves the type at 2.
    answers = {Answer(0x50, "«80 00 1B 12»"), Answer(0x50, "«80 00 1B 12 72»")};
    EXPECT_EQ(link.ResetCollegamento(0), Result::kMismatch);
    EXPECT_EQ(link.TipoStampante, 2);
    EXPECT_EQ(link.ResetCollegamento(0), Result::kOk);
    EXPECT_EQ(link.TipoStampante, 1);

    const double start = host.Seconds();
    EXPECT_EQ(link.ResetCollegamento(0), Result::kTimeout);
    EXPECT_NEAR(host.Seconds() - start, 3, 0.06);
}

TEST_F(ProtocolTest, ALongTransferGoesInBlocksOnceThePrinterIsReady) {
    // 20 shows the toggle of the first block but not ready, so the link polls again; 60 shows both
    // and lets the second block go. 40 confirms that one, and 50 brings the answer, whose last
    // bytes 2C 01 are the 300 bytes accepted.
    AfterWarmUp({Answer(0x20), Answer(0x60), Answer(0x40), Answer(0x50, "«12 34 56 2C 01»")});
    const Transfer transfer = link.TrasferisciDati(Repeat("x", 300));
    // The low digit of a control byte is F for a block with more to follow, E for the last one and
    // D for a poll.
    EXPECT_EQ(frames, warm_up + "1:EF+256 1:ED 1:ED 1:CE+44 1:CD 1:CD ");
    EXPECT_EQ(transfer.result, Result::kOk);
    EXPECT_EQ(transfer.StatoComando, B("«12 34 56 00 00»"));

    AfterWarmUp({Answer(0x60, "«00 00 00 00 01»")}, 0x50);
    EXPECT_EQ(link.TrasferisciDati(Repeat("x", 256)).result, Result::kOk);
    EXPECT_EQ(frames, Repeat("1:DD ", 4) + "1:FE+256 1:FD ");
}

TEST_F(ProtocolTest, AnEarlyAnswerOrAnEmptyStringIsAMismatch) {
    EXPECT_EQ(link.TrasferisciDati("").result, Result::kMismatch);
    // Bit 4 announces an answer while the second block is still unsent. Even a count of all 257
    // bytes does not make that a success.
    AfterWarmUp({Answer(0x70, "«00 00 00 01 01»")});
    const Transfer transfer = link.TrasferisciDati(Repeat("x", 257));
    EXPECT_EQ(frames, warm_up + "1:EF+256 1:ED ");
    EXPECT_EQ(std::pair(transfer.result, transfer.accepted), std::pair(Result::kMismatch, 257UL));
}

TEST_F(ProtocolTest, TheWarmUpCountsItsPolls) {
    // Four polls in a row without a change of bit 4 or 5 end the warm-up. The first row has one
    // change and four quiet polls; in the third, two changes each break off a run of three. The
    // second is never quiet for four and still ends at ten.
    const std::vector<std::pair<Bytes, std::size_t>> cases{
        {B("«50 50 50 50 50»"), 5},
        {B("«50 50 40 40 50 50 40 40 50 50»"), 10},
        {B("«40 40 40 60 60 60 60 40 40 40 40 40»"), 12},
    };
    for (const auto& [statuses, polls] : cases) {
        link.ResetCollegamento(0);
        frames.clear();
        for (char status : statuses) answers.push_back(Answer(status));
        link.TrasferisciDati("x");
        // A poll is noted in five characters, so the place of the block divided by 5 is the number
        // of polls before it.
        EXPECT_EQ(frames.find("+1 ") / 5, polls) << frames;
    }
}

TEST_F(ProtocolTest, OnlyTheFieldsThatAnAnswerHoldsAreRead) {
    // An answer holds five status bytes, two of accepted count, two of reply length, and the
    // reply, which is cut to that length, to what is there and to 255 bytes. Without a whole count
    // it is no answer to the command, though the five status bytes are kept.
    const std::vector<std::tuple<std::string, Result, Bytes>> cases{
        {"12345«01 00 03 00»abcdef", Result::kOk, "abc"},
        {"12345«01 00 09 00»abc", Result::kOk, "abc"},
        {"12345«01 00 2C 01»" + Repeat("r", 300), Result::kOk, Repeat("r", 255)},
        {"12345«01 00 03»", Result::kOk, ""},
        {"12345«01 00»", Result::kOk, ""},
        {"12345«01»", Result::kTimeout, ""},
        {"12345", Result::kTimeout, ""},
        {"1234", Result::kTimeout, ""},
        {"", Result::kTimeout, ""},
    };
    for (const auto& [fields, result, reply] : cases) {
        link.ResetCollegamento(0);
        AfterWarmUp({Answer(0x70, fields)});
        const Transfer transfer = link.TrasferisciConRisposta("x");
        EXPECT_EQ(frames, Repeat("2:CD ", 4) + "2:EE+1 2:ED ");
        EXPECT_EQ(transfer.result, result) << fields;
        EXPECT_EQ(transfer.reply, reply);
        EXPECT_EQ(transfer.StatoComando, fields.starts_with("12345") ? "12345" : "");
    }
}

TEST_F(ProtocolTest, ADamagedAnswerChangesNothingAndIsAskedForAgain) {
    const Trama done = Answer(0x70, "«00 00 00 01 00»");
    // A damaged 70 reads as 40. Had it been believed, the next poll would be CD and not ED again.
    AfterWarmUp({Damaged(done), Damaged(done), Damaged(done, 0), done});
    EXPECT_EQ(link.TrasferisciDati("x").result, Result::kOk);
    EXPECT_EQ(frames, warm_up + "1:EE+1 1:ED 1:ED 1:ED 1:ED ");

    frames.clear();
    afterwards = Damaged(done);
    EXPECT_EQ(link.InterrogaCanale2(), Result::kTimeout);
    EXPECT_EQ(frames, Repeat("2:FD ", 4));
}

TEST_F(ProtocolTest, APrinterWithACrcOfItsOwnIsTrustedUntilTheNextReset) {
    const Trama identity = Answer(0x50, "«80 00 1B 12 72»");
    // Bytes 12 and 13 are the CRC of this frame. The answer is taken once the same wrong CRC has
    // come twice running; the first one, damaged elsewhere, does not count.
    answers = {Damaged(identity, 12), Damaged(identity, 13), Damaged(identity, 13)};
    EXPECT_EQ(link.ResetCollegamento(0), Result::kOk);
    EXPECT_EQ(frames, "0:CC 1:CD 1:CD 1:CD ");
    afterwards = Damaged(Answer(0x50), 8);
    EXPECT_EQ(link.InterrogaCanale1(), Result::kOk);

    answers = {identity};
    EXPECT_EQ(link.ResetCollegamento(0), Result::kOk);
    EXPECT_EQ(link.InterrogaCanale1(), Result::kTimeout);
}

TEST_F(ProtocolTest, NoBlockIsRepeatedOrSkippedWhenItsToggleShowsLate) {
    // The first two 40s still show the old toggle, so the link polls on and does not send the
    // block again; 60 confirms it. For the second block 60 is the old state and 40 the new one.
    AfterWarmUp({Answer(0x40), Answer(0x40), Answer(0x60), Answer(0x60), Answer(0x40),
                 Answer(0x50, "«00 00 00 01 01»")});
    EXPECT_EQ(link.TrasferisciDati(Repeat("x", 257)).result, Result::kOk);
    EXPECT_EQ(frames, warm_up + "1:EF+256 1:ED 1:CD 1:CD 1:CE+1 1:CD 1:ED 1:CD ");
}

TEST_F(ProtocolTest, ABlockThatABusyPrinterOwnsUpToLateIsNotRepeated) {
    AfterWarmUp({Answer(0x00), Answer(0x60), Answer(0x70, "«00 00 00 01 00»")});
    EXPECT_EQ(link.TrasferisciDati("x").result, Result::kOk);
    EXPECT_EQ(frames, warm_up + "1:EE+1 1:ED 1:CD 1:ED ");
}

TEST_F(ProtocolTest, TheAnswerToATransferThatWasGivenUpIsNotTakenForTheNext) {
    AfterWarmUp({Answer(0x60)});
    // The callback gives the command up after its block was taken, so its answer is still to come.
    EXPECT_EQ(link.TrasferisciDati("\r", [] { return true; }).result, Result::kTimeout);
    // The link polls past the usual four until 70 brings the owed answer, then waits for four
    // quiet polls before it sends abc.
    AfterWarmUp({Answer(0x60), Answer(0x70, "«00 00 00 01 00»")}, 0x60);
    answers.insert(answers.end(), 4, Answer(0x70));
    answers.push_back(Answer(0x40, "«00 00 00 03 00»"));
    link.on_out_of_step = [] { ADD_FAILURE(); };
    EXPECT_EQ(link.TrasferisciDati("abc").result, Result::kOk);
    EXPECT_EQ(frames, Repeat("1:ED ", 6) + Repeat("1:FD ", 4) + "1:DE+3 1:DD ");
}

TEST_F(ProtocolTest, AnAnswerIsOwedForThreeMoreSecondsOrUntilAReset) {
    std::vector<double> alarms;
    link.on_out_of_step = [&] {
        alarms.push_back(host.Seconds());
        EXPECT_FALSE(Contains(frames, "+"));
    };
    AfterWarmUp({Answer(0x60)});
    link.TrasferisciDati("\r", [] { return true; });
    afterwards = Answer(0x60);
    frames.clear();
    const double start = host.Seconds();
    // The printer replies throughout but never brings the owed answer, so the link waits its three
    // seconds, raises the alarm and then sends abc.
    link.TrasferisciDati("abc");
    ASSERT_EQ(alarms.size(), 1U);
    EXPECT_NEAR(alarms[0] - start, 3, 0.1);
    EXPECT_TRUE(Contains(frames, "1:CE+3 "));

    // A lost poll uses the wait up.
    frames.clear();
    answers = {""};
    EXPECT_EQ(link.TrasferisciDati("abc").result, Result::kTimeout);
    const double timed_out = host.Seconds();
    link.TrasferisciDati("abc");
    ASSERT_EQ(alarms.size(), 2U);
    EXPECT_NEAR(alarms[1], timed_out, 0.1);

    // The silence meets the poll of the reset, and the reset cancels the debt, so no third alarm
    // comes.
    answers = {""};
    link.ResetCollegamento(0);
    link.TrasferisciDati("abc");
    EXPECT_EQ(alarms.size(), 2U);
}

TEST_F(ProtocolTest, ALostPollIsATimeOutAndOnlyAPrinterWithAWholeStringGetsLonger) {
    // Three seconds are added where the whole string went out in one block and no callback was
    // given, not even one that returns false.
    const std::vector<std::pair<std::function<Transfer()>, double>> cases{
        {[&] { return link.TrasferisciDati("x"); }, 6},
        {[&] { return link.TrasferisciDati("x", [] { return false; }); }, 3},
        {[&] { return link.TrasferisciDati(Repeat("x", 257)); }, 3},
        {[&] { return link.TrasferisciConRisposta("x"); }, 6},
    };
    for (const auto& [transfer, seconds] : cases) {
        link.ResetCollegamento(0);
        // Another poll would fetch the good answer behind the silence; the time-out in the last
        // row shows that the link only listens on.
        AfterWarmUp({"", Answer(0x70, "12345«01 00»")});
        const double start = host.Seconds();
        EXPECT_EQ(transfer().result, Result::kTimeout);
        EXPECT_NEAR(host.Seconds() - start, seconds, 0.15);
        answers.clear();
    }
}

TEST_F(ProtocolTest, ALateAnswerClosesAWriteButIsNoReading) {
    const auto after_a_silence = [&](const Trama& late) {
        AfterWarmUp({});
        // This falls after the first three seconds and within the three that are added.
        host.After(3500ms, [this, late] { host.com1.Inject(late); });
    };
    // One command is never answered, and the next uses up the wait for that answer.
    const auto to_an_earlier_command = [&](const Trama& late) {
        AfterWarmUp({});
        link.TrasferisciConRisposta("x");
        link.TrasferisciConRisposta("x");
        AfterWarmUp({late}, 0x60);
    };
    const std::string write = "12345«01 00»";
    const std::string reading = "12345«01 00 03 00»abc";
    // A late answer without a reply closes the write, but one that holds a reading is refused.
    // After a silence the next reading is taken again; after an earlier command it comes out empty
    // too.
    const std::vector<std::tuple<std::function<void(Trama)>, std::string, Result, Bytes>> cases{
        {to_an_earlier_command, write, Result::kOk, ""},
        {to_an_earlier_command, reading, Result::kTimeout, ""},
        {after_a_silence, write, Result::kOk, "abc"},
        {after_a_silence, reading, Result::kTimeout, "abc"},
    };
    for (const auto& [arrives, fields, result, next_reply] : cases) {
        link.ResetCollegamento(0);
        arrives(Answer(0x70, fields));
        const Transfer transfer = link.TrasferisciConRisposta("x");
        EXPECT_EQ(transfer.result, result);
        EXPECT_EQ(transfer.reply, "");

        AfterWarmUp({Answer(0x40, reading)}, 0x70);
        EXPECT_EQ(link.TrasferisciConRisposta("x").reply, next_reply);
    }
}

TEST_F(ProtocolTest, EachWaitForProgressEndsAfterAMinute) {
    const auto seconds_of = [&](const std::function<Result()>& operation) {
        const double start = host.Seconds();
        EXPECT_EQ(operation(), Result::kTimeout);
        return host.Seconds() - start;
    };
    const auto transfer = [&] { return link.TrasferisciDati("x").result; };
    // The printer replies to the polls but is never ready, so the minute applies and not the three
    // seconds for a lost answer.
    afterwards = Answer(0x00);
    EXPECT_NEAR(seconds_of([&] { return link.ResetCollegamento(0); }), 60, 0.2);
    EXPECT_NEAR(seconds_of(transfer), 60, 0.2);

    // The block is lost: one that has more behind it, then a last one.
    afterwards = Answer(0x40);
    frames.clear();
    EXPECT_NEAR(seconds_of([&] { return link.TrasferisciDati(Repeat("x", 257)).result; }), 60, 0.2);
    EXPECT_NEAR(seconds_of(transfer), 60, 0.2);
    // Neither block was repeated, and the second one of the long string was never sent.
    EXPECT_EQ(std::ranges::count(frames, '+'), 2);
}

TEST_F(ProtocolTest, AHalfReceivedFrameDoesNotSpoilTheNextPoll) {
    answers = {Answer(0x40).substr(0, 7), Answer(0x50)};
    EXPECT_EQ(link.InterrogaStampante(1), PollResult::kTimeout);
    EXPECT_EQ(link.InterrogaStampante(1), PollResult::kNewAnswer);
}

TEST_F(ProtocolTest, TheHookSeesEachStep) {
    Bytes events;
    link.ChiudiCollegamento();
    link.ApriCollegamento(
        1,
        [&](Event event, BytesView, std::size_t number, int value) {
            // Notes the sum of number and value, left out when it is 0. An entry equal to the one
            // before is skipped, so the repeated steps of a wait count once.
            const Bytes entry = std::to_string(static_cast<int>(event)) +
                                (number + value > 0 ? "=" + std::to_string(number + value) : "") +
                                " ";
            if (!events.ends_with(" " + entry)) events += entry;
        },
        54);
    // The low four bits of the status are dropped, so 5F is noted as 7=80. 0=14 is the size of the
    // answer's frame and 8=5 that of its identity.
    answers = {Answer(0x5F, "«80 00 1B 12 72»")};
    link.ResetCollegamento(0);
    EXPECT_EQ(std::exchange(events, ""), "1=9 6 2=9 4 3 0=14 5 7=80 8=5 ");

    AfterWarmUp({Answer(0x70), Answer(0x60, "12345«01 00»")}, 0x50);
    link.TrasferisciConRisposta("x");
    EXPECT_EQ(events, Repeat("6=16 2=9 4 3 0=9 5 7=80 ", 4) +
                          "6=48 12=10 6=48 2=9 4 3 0=9 5 7=112 10 6=48 2=9 4 3 0=16 5 7=96 9=5 ");
}

}  // namespace
}  // namespace qvd8316
