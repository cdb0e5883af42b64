/*
 * Splits print data into commands and carries them out on the paper. Feed joins new bytes to the
 * unread tail, and Interpret gives each command its own CommandReader, then calls Escape, Control
 * or Paper::Print. A reader that runs out throws Incomplete, and the command waits in unread_ from
 * its first byte. Finished pages go to the tray.
 */
#include "simulator/mechanism.h"

#include <utility>

namespace simulator {

using namespace platform;

BytesView CommandReader::Take(std::size_t count) {
    if (count > rest_.size()) throw Incomplete{};
    // The exchange returns the view from before the advance, whose first bytes are those taken.
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
}

BytesView CommandReader::Counted(std::size_t unit_size) {
    return Take(LowHighAt(Take(2), 0) * unit_size);
}

BytesView CommandReader::Through(BytesView ends) {
    const std::size_t end = rest_.find_first_of(ends);
    if (end == BytesView::npos) throw Incomplete{};
    return Take(end + 1);
}

void Mechanism::Feed(BytesView bytes) {
    unread_ += bytes;
    // What Interpret returns points into unread_ itself, so it is copied before the assignment.
    unread_ = Bytes(Interpret(unread_));
}

BytesView Mechanism::Interpret(BytesView bytes) {
    try {
        while (!bytes.empty()) {
            CommandReader reader(bytes);
            const char first = reader.Take(1).front();
            bool known = true;
            if (first == '\x1B')
                known = Escape(reader.Take(1).front(), reader);
            else if (Code(first) < ' ')
                known = Control(first);
            else
                paper_.Print(first);
            if (!known) ReportUnknown(bytes.substr(0, bytes.size() - reader.rest().size()));
            // Moves on only after a whole command, so the catch below still has the unfinished one
            // from its start.
            bytes = reader.rest();
        }
        return {};
    } catch (const CommandReader::Incomplete&) {
        return bytes;
    }
}

bool Mechanism::Control(char code) {
    switch (code) {
        case '\r': paper_.CarriageReturn(); break;
        case '\n': paper_.LineFeed(); break;
        case '\t': paper_.Tab(); break;
        case '\f': Eject(); break;
        case '\x0F': paper_.style.condensed = true; break;
        case '\x12': paper_.style.condensed = false; break;
        default: return false;
    }
    return true;
}

bool Mechanism::Escape(char letter, CommandReader& reader) {
    switch (letter) {
        case 'W': paper_.style.double_width = reader.Flag(); break;
        case 'E':
        case 'F': paper_.style.bold = letter == 'E'; break;
        case 'G':
        case 'H': paper_.style.double_strike = letter == 'G'; break;
        case '2': paper_.line_spacing = kLine; break;
        case 'D': {
            // The closing zero is no stop: 8, 16, 0 sets two stops, and a lone 0 clears them.
            const BytesView stops = reader.Through(Chr({0}));
            paper_.tab_stops.clear();
            for (char stop : stops.substr(0, stops.size() - 1))
                paper_.tab_stops.push_back(Code(stop));
            break;
        }
        default: return false;
    }
    return true;
}

void Mechanism::Eject() {
    // The passbook leaves even when the page is blank and nothing reaches the tray.
    stripe_in_printer_.reset();
    if (auto page = paper_.Eject()) tray_.pages.push_back(std::move(*page));
}

void Mechanism::ReportUnknown(BytesView command) {
    constexpr BytesView kDigits = "0123456789ABCDEF";
    std::string hex;
    for (char byte : command.substr(0, 16))
        hex += {' ', kDigits[Code(byte) / 16], kDigits[Code(byte) % 16]};
    tray_.unknown_commands.emplace(TrimLeft(hex));
}

void Mechanism::WriteStripe(BytesView data) {
    written_stripe_ = data;
}

Bytes Mechanism::ReadStripe() {
    // A newly written stripe replaces one already in the printer, and is brought only once.
    if (written_stripe_) stripe_in_printer_ = std::exchange(written_stripe_, std::nullopt);
    if (!stripe_in_printer_)
        stripe_in_printer_ = Repeat(std::to_string(samples_read_++ % 3 + 1), 37);
    return *stripe_in_printer_;
}

}  // namespace simulator
