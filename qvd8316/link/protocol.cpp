#include "qvd8316/link/protocol.h"

namespace qvd8316 {

using namespace platform;

namespace {

constexpr Duration kProgressLimit = std::chrono::seconds(60);
constexpr int kPollsForSoundAnswer = 4;
constexpr int kBlockResends = 3;
constexpr int kWarmUpPolls = 10;
constexpr int kWarmUpRow = 4;
constexpr std::size_t kStatusSize = 5;
constexpr std::size_t kShortAnswerLength = 9;

void EventoNullo(Event /*event*/, BytesView /*bytes*/, std::size_t /*number*/, int /*value*/) {}

// Takes the next block off the front of the data.
BytesView PrendiBlocco(BytesView& remaining) {
    const BytesView block = remaining.substr(0, kLargestBlock);
    remaining.remove_prefix(block.size());
    return block;
}

}  // namespace

struct Protocol::Patience {
    const Driver& driver;
    const GiveUp& give_up;
    Instant limit = driver.Now() + kProgressLimit;

    bool Exhausted() const { return driver.Now() >= limit || (give_up && give_up()); }
};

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
    crc_rule_ = CrcRule::kCheck;
    if (!Start(BuildFrame(channel < 3 ? channel : 0, ControlloReset), Event::kResetStarted))
        return Result::kTimeout;
    const bool second_channel = channel == CanaleRisposta;
    if (second_channel && TipoStampante != 2) return Result::kMismatch;

    crc_rule_ = CrcRule::kCheckUnlessRepeated;
    const bool answered =
        AwaitNewAnswer(second_channel ? CanaleRisposta : CanaleDati, nullptr, false);
    if (crc_rule_ != CrcRule::kIgnore) crc_rule_ = CrcRule::kCheck;
    if (!answered) return Result::kTimeout;

    if (second_channel && ConfrontaRisposta(IdentitaCanale2)) return Result::kOk;
    if (!ConfrontaRisposta(IdentitaTipo1) && !ConfrontaRisposta(IdentitaTipo2))
        return Result::kMismatch;
    TipoStampante = ConfrontaRisposta(IdentitaTipo1) ? 1 : 2;
    return Result::kOk;
}

bool Protocol::ConfrontaRisposta(BytesView pattern) const {
    return UltimaRisposta.Fields().starts_with(pattern);
}

Transfer Protocol::TrasferisciDati(BytesView data, const GiveUp& give_up) {
    return Trasferisci(CanaleDati, data, give_up);
}

Transfer Protocol::TrasferisciConRisposta(BytesView data) {
    return Trasferisci(CanaleRisposta, data, nullptr);
}

Transfer Protocol::Trasferisci(int channel, BytesView data, const GiveUp& give_up) {
    if (data.empty()) return {Result::kMismatch};
    if (!WarmUp(channel, give_up)) return {Result::kTimeout};

    BytesView remaining = data;
    PollResult poll = PollResult::kInStep;
    while (!remaining.empty() && poll == PollResult::kInStep) {
        const BytesView block = PrendiBlocco(remaining);
        poll = DeliverBlock(channel, block, remaining.empty(), give_up);
    }
    if (poll == PollResult::kTimeout) return {Result::kTimeout};
    if (poll == PollResult::kInStep) {
        Raise(Event::kAnswerAwaited);
        if (!AwaitNewAnswer(channel, give_up, true)) return {Result::kTimeout};
    }

    const auto accepted = UltimaRisposta.AcceptedCount(channel);
    if (!accepted) return {Result::kTimeout};
    const bool all_taken = remaining.empty() && *accepted == data.size();
    const BytesView reply = channel == CanaleRisposta ? UltimaRisposta.Reply() : "";
    return {all_taken ? Result::kOk : Result::kMismatch, *accepted, CopiaStato(channel),
            Bytes(reply.substr(0, kLongestReply))};
}

Bytes Protocol::CopiaStato(int channel) const {
    Bytes status(UltimaRisposta.StatusBytes(channel));
    status.resize(kStatusSize, '\0');
    return status;
}

// Takes in whatever the printer still had to say, so that the next new answer is this transfer's.
bool Protocol::WarmUp(int channel, const GiveUp& give_up) {
    const Patience patience{driver_, give_up};
    for (int counted = 0, in_step = 0; counted < kWarmUpPolls && in_step < kWarmUpRow;) {
        const PollResult poll = InterrogaStampante(channel);
        if (poll == PollResult::kTimeout) return false;
        if (poll != PollResult::kToggleTakenOver)
            ++counted;
        else if (patience.Exhausted())
            return false;
        in_step = poll == PollResult::kInStep ? in_step + 1 : 0;
    }
    return true;
}

// Returns kInStep or kNewAnswer once the printer has the block, else kTimeout.
PollResult Protocol::DeliverBlock(int channel, BytesView block, bool last, const GiveUp& give_up) {
    for (int resends = 0; resends <= kBlockResends; ++resends) {
        const Patience patience{driver_, give_up};
        const int toggle_before = Alternanza & kDataToggle;
        while ((UltimoStato & kReady) == 0) {
            if (patience.Exhausted()) return PollResult::kTimeout;
            const PollResult poll = InterrogaStampante(channel);
            if (poll == PollResult::kTimeout) return poll;
            // A busy printer may own up to the block late. To send it again now would print it
            // twice.
            if (resends > 0 && (Alternanza & kDataToggle) != toggle_before)
                return poll == PollResult::kNewAnswer ? poll : PollResult::kInStep;
        }

        Alternanza ^= kDataToggle;
        Raise(Event::kControlSet, {}, Alternanza);
        const int control = (last ? ControlloUltimoBlocco : ControlloBlocco) | Alternanza;
        if (!Start(BuildFrame(channel, control, block), Event::kBlockStarted))
            return PollResult::kTimeout;
        driver_.AttendiTick(PausaTrame);

        const PollResult poll = InterrogaStampante(channel);
        if (poll != PollResult::kToggleTakenOver) return poll;
        Raise(Event::kAnswerAwaited);
    }
    return PollResult::kTimeout;
}

bool Protocol::AwaitNewAnswer(int channel, const GiveUp& give_up, bool in_transfer) {
    const Patience patience{driver_, give_up};
    while (!patience.Exhausted()) {
        const PollResult poll = InterrogaStampante(channel);
        if (poll == PollResult::kNewAnswer || poll == PollResult::kTimeout)
            return poll == PollResult::kNewAnswer;
        if (in_transfer) {
            Raise(Event::kAnswerAwaited);
            driver_.AttendiTick(PausaTrame);
        }
    }
    return false;
}

Result Protocol::PollOnce(int channel) {
    return InterrogaStampante(channel) == PollResult::kTimeout ? Result::kTimeout : Result::kOk;
}

PollResult Protocol::InterrogaStampante(int channel) {
    Trama previous;
    for (int poll = 0; poll < kPollsForSoundAnswer; ++poll) {
        Trama frame;
        const Heard heard = Exchange(channel == CanaleDati ? CanaleDati : CanaleRisposta, frame);
        if (heard == Heard::kNothing) break;
        if (heard == Heard::kFrame) {
            const TramaRisposta answer(frame);
            // Noise does not strike twice alike: this printer computes its CRC some other way.
            if (crc_rule_ == CrcRule::kCheckUnlessRepeated && frame == previous)
                crc_rule_ = CrcRule::kIgnore;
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
Protocol::Heard Protocol::Exchange(int channel, Trama& answer) {
    const auto dsr_on = [&] {
        const bool on = driver_.ControllaDsr() == DriverResult::kDsrOn;
        Raise(on ? Event::kDsrSeen : Event::kDsrStillOff);
        return on;
    };
    Raise(Event::kControlSet, {}, Alternanza);
    if (!Start(BuildFrame(channel, ControlloInterroga | Alternanza), Event::kPollStarted))
        return Heard::kNothing;
    if (BoundedWait(dsr_on) && BoundedWait([&] { return PrendiTrama(answer); }))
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

    const bool is_short = UltimaRisposta.LengthField() <= kShortAnswerLength;
    Raise(is_short ? Event::kShortNewAnswer : Event::kLongNewAnswer,
          UltimaRisposta.Fields().substr(0, kStatusSize), kStatusSize);
    return PollResult::kNewAnswer;
}

template <typename Condition>
bool Protocol::BoundedWait(Condition done) {
    driver_.ContatoreTick = 0;
    while (!done()) {
        if (driver_.ContatoreTick > TimeoutTick) return false;
        driver_.Idle();
    }
    return true;
}

bool Protocol::Start(const Trama& frame, Event event) {
    // A closed link has no tick to bound a wait with.
    if (!open_) return false;
    if (!BoundedWait([&] { return driver_.AvviaTrasmissione(frame) == DriverResult::kStarted; }))
        return false;
    Raise(event, frame, frame.size());
    return true;
}

void Protocol::Raise(Event event, BytesView bytes, std::size_t number, int value) {
    if (GestoreEventi) GestoreEventi(event, bytes, number, value);
}

}  // namespace qvd8316
