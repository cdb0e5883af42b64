/*
 * Carries out this printer's own commands, leaves the rest to Mechanism, and plays the operator at
 * its keys. Receive feeds the data through Control and Escape, whose replies gather in replies_
 * until Transmit collects them. Keys to press wait in chores_, one per kOperatorPause, and new
 * input cancels them. NextTransmit gives the time of the next one.
 */
#include "simulator/plain_printer.h"

#include <algorithm>
#include <utility>

#include "platform/text/numbers.h"

namespace simulator {

using namespace platform;

namespace {

constexpr double kFineUnit = kInch / 180;

}  // namespace

void PlainPrinter::Receive(BytesView bytes, Instant now) {
    chores_.clear();
    Feed(bytes);
    // The test that checks the STOP key leaves its last sheet in, for the EJECT key.
    if (sheet_needs_eject_key_ && paper_.HasPrint()) chores_ = {Chore::kPressEject};
    // The pause counts from the latest data, so the operator acts only once the sender is quiet.
    next_chore_ = now + kOperatorPause;
}

Bytes PlainPrinter::Transmit(Instant now) {
    // An empty queue gives kNever, so front() is not reached without a chore.
    if (now >= NextTransmit()) {
        replies_ += Do(chores_.front());
        chores_.pop_front();
        next_chore_ = now + kOperatorPause;
    }
    return std::exchange(replies_, "");
}

Instant PlainPrinter::NextTransmit() const {
    return chores_.empty() ? kNever : next_chore_;
}

Bytes PlainPrinter::Do(Chore chore) {
    if (chore == Chore::kInsert) return "\x1B[1;0\"s";
    if (chore == Chore::kPressStop) return "\x1B[1!s";
    if (chore == Chore::kPressStopAgain) return "\x1B[0!s";
    sheet_needs_eject_key_ = false;
    // Files the page as a form feed would, but without queueing a new sheet.
    Eject();
    return "\x1B[2;0\"s";
}

bool PlainPrinter::Control(char code) {
    // A new sheet is brought only if no other control code or escape command follows the form feed
    // in the same data.
    chores_.clear();
    if (code == '\f') chores_ = {Chore::kInsert};
    return Mechanism::Control(code);
}

bool PlainPrinter::Escape(char letter, CommandReader& reader) {
    chores_.clear();
    switch (letter) {
        case '@':
            paper_.Reset();
            StartSamplesOver();
            break;
        case 'P': paper_.style.pitch = 10; break;
        case 'M': paper_.style.pitch = 12; break;
        case '\x0F': paper_.style.condensed = true; break;
        // In steps of 0.4 points: 60 gives 24, or three lines to the inch.
        case '3': paper_.line_spacing = reader.Byte() * kFineUnit; break;
        case 'l': paper_.SetMargin(reader.Byte()); break;
        case 'K': paper_.Graphics(reader.Counted(), 8); break;
        case '*':
            if (reader.Byte() != 32) return false;
            // The count is in columns of three bytes, so 100 columns take 300.
            paper_.Graphics(reader.Counted(3), 24);
            break;
        // Quality, typeface and direction do not show in the drawing.
        case 'x':
        case 'k': reader.Byte(); break;
        case '<': break;
        case '[': return Sequence(reader);
        case '}': return Extension(reader.Take(1).front(), reader);
        default: return Mechanism::Escape(letter, reader);
    }
    return true;
}

bool PlainPrinter::Sequence(CommandReader& reader) {
    // The first lower-case letter ends a sequence, and its parameters stand before it: "360!p"
    // moves to 144 points.
    const BytesView command = reader.Through("abcdefghijklmnopqrstuvwxyz");
    if (command.ends_with("!p")) {
        paper_.MoveTo(IntegerValue(command).value_or(0) * kFineUnit);
    } else if (command == "12!t") {
        // If the sheet already has print on it when this data ends, Receive puts the eject key in
        // place of both presses.
        chores_ = {Chore::kPressStop, Chore::kPressStopAgain};
        sheet_needs_eject_key_ = true;
    } else if (command == "#r") {
        const BytesView frame = reader.Through("\x03");
        if (!frame.starts_with("\x02=") || !frame.ends_with("?\x03")) return false;
        // Strips two bytes at each end. The two checks cannot both pass on fewer than four bytes,
        // so the subtraction does not wrap.
        WriteStripe(frame.substr(2, frame.size() - 4));
        replies_ += "\x1B[0#r";
    } else if (command == "\"r") {
        replies_ += "\x1B[\"r\x02=" + ReadStripe() + "?\x03";
    } else {
        // Stripe set-up, passbook mode and the journal station change nothing here.
        return command.ends_with("!r") || command.ends_with("$t") || command.ends_with("!q");
    }
    return true;
}

bool PlainPrinter::Extension(char letter, CommandReader& reader) {
    switch (letter) {
        // Read only to keep the parameters from being printed as text.
        case 'x': reader.Take(8); break;
        case 'y': paper_.Barcode(reader.Counted()); break;
        case 'c': reader.Byte(); break;
        case 'g': {
            const BytesView factors = reader.Take(2);
            // Held between 1 and 4, as a factor of 0 would leave characters without size.
            paper_.style.width_factor = std::clamp<int>(Code(factors[0]), 1, 4);
            paper_.style.height_factor = std::clamp<int>(Code(factors[1]), 1, 4);
            break;
        }
        case 'm':
            reader.Take(4);
            replies_ += "\x1B}m" + Chr({0x00, 0x11, 0x16, 0x9D});
            break;
        case 'l':
            reader.Byte();
            logos_.clear();
            break;
        case 'h':
            replies_ += "\x1B}h" + LowHigh(logos_.size());
            for (const auto& logo : logos_) replies_ += Chr({logo.first});
            break;
        case 'e': {
            // Read in a statement of its own, because the order in which call arguments are
            // evaluated is not fixed.
            const int id = reader.Byte();
            // An id already in use keeps its old logo, and the reply is then 2 instead of 1.
            const bool stored = logos_.emplace(id, reader.Counted()).second;
            replies_ += "\x1B}e" + Chr({stored ? 1 : 2});
            break;
        }
        case 'f': PrintLogo(reader.Byte()); break;
        default: return false;
    }
    return true;
}

// A logo is print data, so it could ask for itself or delete itself.
void PlainPrinter::PrintLogo(int id) {
    if (printing_logo_ || !logos_.contains(id)) return;
    // A copy, since the logo's own commands may clear logos_ while it prints.
    const Bytes logo = logos_[id];
    printing_logo_ = true;
    // Not Feed, which would change unread_ while the outer Interpret is still reading it. A
    // command cut off at the logo's end is dropped.
    Interpret(logo);
    printing_logo_ = false;
}

}  // namespace simulator
