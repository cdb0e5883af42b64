#include "qvd8316/link/protocol.h"

#include <algorithm>
#include <utility>

namespace qvd8316 {

using namespace platform;

namespace {

constexpr unsigned kPromptTicks = 6;  // a printer that is keeping up answers well within this
constexpr int kPollsForSoundAnswer = 4;
constexpr int kWarmUpPolls = 10;
constexpr int kWarmUpRow = 4;
constexpr std::size_t kStatusSize = 5;
constexpr std::size_t kShortAnswerLength = 9;

// Takes the next block off the front of the data.
BytesView PrendiBlocco(BytesView& remaining) {
    const BytesView block = remaining.substr(0, kLargestBlock);
    remaining.remove_prefix(block.size());
    return block;
}

}  // namespace

Result Protocol::ApriCollegamento(int port, EventHook hook, unsigned timeout_ticks) {
    GestoreEventi = hook ? std::move(hook) : EventoNullo;
    PausaTrame = 0;
    TimeoutTick = timeout_ticks;
    open_ = driver_.Install(static_cast<std::uint8_t>(port));
    return open_ ? Result::kOk : Result::kMismatch;
}

Result Protocol::ChiudiCollegamento() {
    driver_.Remove();
    open_ = false;
    return Result::kOk;
}

Result Protocol::ResetCollegamento(int channel) {
    Alternanza = 0;
    answer_owed_ = out_of_step_ = false;
    crc_rule_ = CrcRule::kCheckUnlessRepeated;
    if (!Start(BuildFrame(channel < 3 ? channel : 0, ControlloReset), Event::kResetStarted))
        return Result::kTimeout;
    const bool second_channel = channel == CanaleRisposta;
    if (second_channel && TipoStampante != 2) return Result::kMismatch;

    if (!AwaitNewAnswer(second_channel ? CanaleRisposta : CanaleDati)) return Result::kTimeout;

    if (second_channel && ConfrontaRisposta(IdentitaCanale2)) return Result::kOk;
    if (!ConfrontaRisposta(IdentitaTipo1) && !ConfrontaRisposta(IdentitaTipo2))
        return Result::kMismatch;
    TipoStampante = ConfrontaRisposta(IdentitaTipo1) ? 1 : 2;
    return Result::kOk;
}

bool Protocol::ConfrontaRisposta(BytesView pattern) const {
    return UltimaRisposta.Fields().starts_with(pattern);
}

Transfer Protocol::TrasferisciDati(BytesView data, GiveUp give_up) {
    give_up_ = std::move(give_up);
    Transfer transfer = Trasferisci(CanaleDati, data);
    give_up_ = nullptr;
    return transfer;
}

Transfer Protocol::TrasferisciConRisposta(BytesView data) {
    return Trasferisci(CanaleRisposta, data);
}

Transfer Protocol::Trasferisci(int channel, BytesView data) {
    if (data.empty()) return {Result::kMismatch};
    if (!AwaitOwedAnswer(channel) || !WarmUp(channel)) return {Result::kTimeout};
    if (answer_owed_) {
        out_of_step_ = true;
        on_out_of_step();
    }

    BytesView remaining = data;
    for (PollResult poll = PollResult::kInStep; poll != PollResult::kNewAnswer;) {
        const BytesView block = PrendiBlocco(remaining);
        if (!SendBlock(channel, block, remaining.empty())) return {Result::kTimeout};
        poll = AwaitReceipt(channel, remaining.empty());
        if (poll == PollResult::kTimeout) return {Result::kTimeout};
    }

    const auto accepted = UltimaRisposta.AcceptedCount(channel);
    if (!accepted) {
        // The status may tell of a stripe error all the same.
        const BytesView status = UltimaRisposta.StatusBytes(channel);
        return {Result::kTimeout, 0, Bytes(status.size() == kStatusSize ? status : "")};
    }
    const bool all_taken = remaining.empty() && *accepted == data.size();
    const BytesView reply = channel == CanaleRisposta ? UltimaRisposta.Reply() : "";
    // A reading has failed when it came after the time-out, or may be an earlier command's.
    if ((fell_silent_ || out_of_step_) && !reply.empty()) return {Result::kTimeout};
    return {all_taken ? Result::kOk : Result::kMismatch, *accepted, CopiaStato(channel),
            Bytes(reply.substr(0, kLongestReply))};
}

Bytes Protocol::CopiaStato(int channel) const {
    Bytes status(UltimaRisposta.StatusBytes(channel));
    status.resize(kStatusSize, '\0');
    return status;
}

// Takes in whatever the printer still had to say, so that the next new answer is this transfer's.
bool Protocol::WarmUp(int channel) {
    const Instant limit = ProgressLimit();
    for (int counted = 0, in_step = 0; counted < kWarmUpPolls && in_step < kWarmUpRow;) {
        const PollResult poll = InterrogaStampante(channel);
        if (poll == PollResult::kTimeout) return false;
        if (poll != PollResult::kToggleTakenOver)
            ++counted;
        else if (OutOfPatience(limit))
            return false;
        in_step = poll == PollResult::kInStep ? in_step + 1 : 0;
    }
    return true;
}

bool Protocol::SendBlock(int channel, BytesView block, bool last) {
    for (const Instant limit = ProgressLimit(); (UltimoStato & kReady) == 0;) {
        if (OutOfPatience(limit) || InterrogaStampante(channel) == PollResult::kTimeout)
            return false;
    }
    Alternanza ^= kDataToggle;
    Raise(Event::kControlSet, {}, Alternanza);
    const int control = (last ? ControlloUltimoBlocco : ControlloBlocco) | Alternanza;
    if (!Start(BuildFrame(channel, control, block), Event::kBlockStarted)) return false;
    answer_owed_ = answer_owed_ || last;
    owed_answer_limit_ = kNever;
    return true;
}

// Polls until the new answer or, when more blocks follow, until the printer shows the toggle of the
// block just sent (kInStep).
PollResult Protocol::AwaitReceipt(int channel, bool last) {
    const int toggle = Alternanza & kDataToggle;
    // A printer that falls silent while it works on a whole string has spoiled nothing, as long as
    // it is back before the next string's first poll would time out.
    const unsigned silent_ticks = last && !give_up_ ? 2 * TimeoutTick : TimeoutTick;
    fell_silent_ = false;
    const Instant limit = ProgressLimit();
    do {
        driver_.AttendiTick(PausaTrame);
        const PollResult poll = Poll(channel, silent_ticks);
        if (poll == PollResult::kNewAnswer || poll == PollResult::kTimeout) return poll;
        if (!last && (UltimoStato & kDataToggle) == toggle) return PollResult::kInStep;
        Raise(Event::kAnswerAwaited);
    } while (!OutOfPatience(limit));
    return PollResult::kTimeout;
}

// A slow printer may still be working on a transfer that was given up. False on a time-out, which
// does not start the wait afresh: on a bad line no later string would get past it.
bool Protocol::AwaitOwedAnswer(int channel) {
    owed_answer_limit_ = std::min(owed_answer_limit_, driver_.Now() + kTick * TimeoutTick);
    while (answer_owed_ && driver_.Now() < owed_answer_limit_) {
        if (OutOfPatience(kNever) || InterrogaStampante(channel) == PollResult::kTimeout)
            return false;
    }
    return true;
}

bool Protocol::AwaitNewAnswer(int channel) {
    for (const Instant limit = ProgressLimit(); !OutOfPatience(limit);) {
        const PollResult poll = InterrogaStampante(channel);
        if (poll == PollResult::kNewAnswer || poll == PollResult::kTimeout)
            return poll == PollResult::kNewAnswer;
    }
    return false;
}

// The limit on a wait for the printer's progress, however many polls that takes.
Instant Protocol::ProgressLimit() const {
    return give_up_ ? kNever : driver_.Now() + kProgressLimit;
}

bool Protocol::OutOfPatience(Instant limit) const {
    return driver_.Now() >= limit || (give_up_ && give_up_());
}

Result Protocol::PollOnce(int channel) {
    return InterrogaStampante(channel) == PollResult::kTimeout ? Result::kTimeout : Result::kOk;
}

PollResult Protocol::InterrogaStampante(int channel) {
    return Poll(channel, TimeoutTick);
}

// The printer may take `silent_ticks` to begin its answer.
PollResult Protocol::Poll(int channel, unsigned silent_ticks) {
    Trama previous;
    for (int poll = 0; poll < kPollsForSoundAnswer; ++poll) {
        Trama frame;
        const Heard heard =
            Exchange(channel == CanaleDati ? CanaleDati : CanaleRisposta, silent_ticks, frame);
        if (heard == Heard::kNothing) break;
        if (heard == Heard::kFrame) {
            const TramaRisposta answer(frame);
            if (crc_rule_ == CrcRule::kCheckUnlessRepeated) {
                if (answer.CrcMatches()) crc_rule_ = CrcRule::kCheck;
                // Noise does not strike twice alike: this printer computes its CRC some other way.
                if (frame == previous) crc_rule_ = CrcRule::kIgnore;
            }
            if (crc_rule_ == CrcRule::kIgnore || answer.CrcMatches()) {
                UltimaRisposta = answer;
                return CompareToggles();
            }
        }
        previous = frame;
    }
    return PollResult::kTimeout;
}

// One poll on the wire, and what came back.
Protocol::Heard Protocol::Exchange(int channel, unsigned silent_ticks, Trama& answer) {
    const auto dsr_on = [&] {
        const bool on = driver_.ControllaDsr() == DriverResult::kDsrOn;
        if (driver_.ContatoreTick > TimeoutTick) fell_silent_ = true;
        Raise(on ? Event::kDsrSeen : Event::kDsrStillOff);
        return on;
    };
    Raise(Event::kControlSet, {}, Alternanza);
    if (!Start(BuildFrame(channel, ControlloInterroga | Alternanza), Event::kPollStarted))
        return Heard::kNothing;
    if (BoundedWait(silent_ticks, dsr_on) &&
        BoundedWait(TimeoutTick, [&] { return PrendiTrama(answer); }))
        return Heard::kFrame;

    // An answer whose start bytes were hit is a damaged answer like any other.
    const Heard heard = driver_.HeardOnlyNoise() ? Heard::kNoise : Heard::kNothing;
    driver_.TurnReceiverOff();
    return heard;
}

bool Protocol::PrendiTrama(Trama& destination) {
    if (driver_.RiceviTrama(destination) != DriverResult::kFrameTaken) return false;
    Raise(Event::kFrameTaken, destination, destination.size());
    return true;
}

PollResult Protocol::CompareToggles() {
    Raise(Event::kAnswerTaken);
    UltimoStato = UltimaRisposta.ByteStato() & (kReady | kDataToggle | kAnswerToggle);
    Raise(Event::kStatusSet, {}, 0, UltimoStato);

    const int differing = (UltimoStato ^ Alternanza) & (kDataToggle | kAnswerToggle);
    Alternanza ^= differing;
    if ((differing & kAnswerToggle) == 0)
        return differing == 0 ? PollResult::kInStep : PollResult::kToggleTakenOver;

    answer_owed_ = false;
    const bool is_short = UltimaRisposta.LengthField() <= kShortAnswerLength;
    const BytesView status = UltimaRisposta.Fields().substr(0, kStatusSize);
    Raise(is_short ? Event::kShortNewAnswer : Event::kLongNewAnswer, status, status.size());
    return PollResult::kNewAnswer;
}

template <typename Condition>
bool Protocol::BoundedWait(unsigned ticks, Condition done) {
    driver_.ContatoreTick = 0;
    while (!done()) {
        if (driver_.ContatoreTick > ticks) return false;
        if (driver_.ContatoreTick > kPromptTicks && OutOfPatience(kNever)) return false;
        driver_.Idle();
    }
    return true;
}

bool Protocol::Start(const Trama& frame, Event event) {
    // A closed link has no tick to bound a wait with.
    if (!open_) return false;
    if (!BoundedWait(TimeoutTick,
                     [&] { return driver_.AvviaTrasmissione(frame) == DriverResult::kStarted; }))
        return false;
    Raise(event, frame, frame.size());
    return true;
}

void Protocol::Raise(Event event, BytesView bytes, std::size_t number, int value) {
    GestoreEventi(event, bytes, number, value);
}

}  // namespace qvd8316
