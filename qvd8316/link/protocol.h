// The link protocol. It shows nothing on the screen and reports only through its results.
//
// The printer's side of the protocol is not fixed, so two rules hold:
//
//  - A limit or check never changes print data or a verdict without the link failure on row 24. It
//    may cost a sound but very slow or briefly deaf printer its page, or raise a false alarm. No
//    block is ever sent twice: a printer may show its toggle late, and may print a repeated block
//    again.
//  - A page that the link has spoiled comes with the link failure, except after a power cut that
//    the printer does not tell of. A bad line is a finding of the final test: it is reported, not
//    hidden.
//
// The printer speaks only when polled, and every poll brings one answer, with two toggle bits:
//
//  - The data toggle changes with every block the PC sends. Sooner or later the printer shows the
//    toggle of the last block it took.
//  - The answer toggle changes when the printer has something new to say, and the PC shows in its
//    polls the toggle of the last answer it took. So a damaged answer can simply be asked for
//    again.
//
// A transfer is: some polls to get in step; each block once the printer is ready and has shown the
// one before; then polls until the new answer that tells how much the printer took. That answer is
// owed from the start of the last block until a new answer or a reset.
#pragma once

#include <functional>

#include "qvd8316/link/driver.h"

namespace qvd8316 {

enum class Result {
    kOk = 0,
    kMismatch = 1,  // no such port; printer not identified; or it took another count than was sent
    kTimeout = 2,
};

enum class PollResult { kInStep = 0, kNewAnswer = 1, kTimeout = 2, kToggleTakenOver = 3 };

struct Transfer {
    Result result = Result::kTimeout;
    std::size_t accepted = 0;
    Bytes StatoComando{};  // five bytes; empty unless the printer closed the transfer
    Bytes reply{};
};

enum class Event {
    kFrameTaken = 0,
    kResetStarted = 1,
    kPollStarted = 2,
    kDsrSeen = 3,
    kDsrStillOff = 4,
    kAnswerTaken = 5,
    kControlSet = 6,
    kStatusSet = 7,
    kShortNewAnswer = 8,
    kLongNewAnswer = 9,
    kAnswerAwaited = 10,
    kBlockStarted = 12,
};

// For tracing. Called from the main flow, never from an interrupt routine.
using EventHook = std::function<void(Event, BytesView bytes, std::size_t number, int value)>;

inline void EventoNullo(Event /*event*/, BytesView /*bytes*/, std::size_t /*number*/,
                        int /*value*/) {}

// How long a printer that keeps answering may go without progress.
inline constexpr platform::Duration kProgressLimit = std::chrono::seconds(60);

// Takes the place of kProgressLimit in a transfer that waits for the operator. It is asked while
// the printer keeps the transfer waiting; true ends the transfer as a time-out.
using GiveUp = std::function<bool()>;

class Protocol {
public:
    static constexpr std::size_t kLongestReply = 255;

    Protocol(platform::Pc& pc, const platform::LineSettings& settings) : driver_(pc, settings) {}

    // Only the low byte of `port` counts. The hook may be null.
    Result ApriCollegamento(int port, EventHook hook, unsigned timeout_ticks);
    const Bytes& open_failure() const { return driver_.failure(); }
    Result ResetCollegamento(int channel);
    Result ChiudiCollegamento();

    Transfer TrasferisciDati(BytesView data, GiveUp give_up = nullptr);
    Transfer TrasferisciConRisposta(BytesView data);

    PollResult InterrogaStampante(int channel);
    Result InterrogaCanale1() { return PollOnce(CanaleDati); }
    Result InterrogaCanale2() { return PollOnce(CanaleRisposta); }

    int TipoStampante = 1;
    // Called before a transfer goes on without the answer that an earlier one is owed. The count in
    // that answer may yet be taken for its own, and make the caller repeat or skip bytes. So may
    // its reply: from here until the next reset, a transfer that brings one ends as a time-out.
    std::function<void()> on_out_of_step = [] {};

private:
    enum class CrcRule { kCheck, kCheckUnlessRepeated, kIgnore };
    enum class Heard { kFrame, kNoise, kNothing };

    Transfer Trasferisci(int channel, BytesView data);
    bool WarmUp(int channel);
    bool SendBlock(int channel, BytesView block, bool last);
    PollResult AwaitReceipt(int channel, bool last);
    bool AwaitOwedAnswer(int channel);
    bool AwaitNewAnswer(int channel);
    platform::Instant ProgressLimit() const;
    bool OutOfPatience(platform::Instant limit) const;
    Bytes CopiaStato(int channel) const;
    bool ConfrontaRisposta(BytesView pattern) const;

    Result PollOnce(int channel);
    PollResult Poll(int channel, unsigned silent_ticks);
    Heard Exchange(int channel, unsigned silent_ticks, Trama& answer);
    bool PrendiTrama(Trama& destination);
    PollResult CompareToggles();

    template <typename Condition>
    bool BoundedWait(unsigned ticks, Condition done);
    bool Start(const Trama& frame, Event event);
    void Raise(Event event, BytesView bytes = {}, std::size_t number = 0, int value = 0);

    Driver driver_;
    bool open_ = false;
    CrcRule crc_rule_ = CrcRule::kCheck;
    GiveUp give_up_;
    bool fell_silent_ = false;  // for longer than TimeoutTick, since the latest block
    bool answer_owed_ = false;
    bool out_of_step_ = false;  // since the reset, a transfer has gone on without an owed answer
    platform::Instant owed_answer_limit_ = platform::kNever;  // set by the next transfer

    EventHook GestoreEventi = EventoNullo;
    unsigned TimeoutTick = 0;
    unsigned PausaTrame = 0;
    std::uint8_t Alternanza = 0;
    std::uint8_t UltimoStato = 0;
    TramaRisposta UltimaRisposta;
};

}  // namespace qvd8316
