#include "simulator/qvd_printer.h"

#include <utility>

namespace simulator {

using namespace platform;

FramedLink::Outcome QvdPrinter::Take(int /*channel*/, BytesView data, Instant now) {
    Feed(data);
    return {data.size(), StationButtons(data, now), std::exchange(reply_, "")};
}

// The PC asks for a button with lone CRs. The printer cannot see which one the screen names, so the
// operator presses the two in turn until the asking stops.
int QvdPrinter::StationButtons(BytesView data, Instant now) {
    if (data != "\r") {
        asked_since_.reset();
        return 0;
    }
    if (!asked_since_) asked_since_ = now;
    if (now - *asked_since_ < kOperatorPause) return 0;
    return ++presses_ % 2 == 1 ? 0x20 : 0x10;
}

bool QvdPrinter::Control(char code) {
    if (code == '\x12') paper_.style.pitch = 10;
    return Mechanism::Control(code);
}

bool QvdPrinter::Escape(char letter, CommandReader& reader) {
    switch (letter) {
        case ':': paper_.style.pitch = 12; break;
        case '-': paper_.style.underline = reader.Flag(); break;
        case 'S':
            paper_.style.script = reader.Flag() ? Script::kSubscript : Script::kSuperscript;
            break;
        case 'T': paper_.style.script = Script::kNormal; break;
        case '3': paper_.line_spacing = reader.Byte() * kInch / 216; break;
        // The presets and the direction do not show in the drawing.
        case 'O': break;
        case 'I':
        case 'C':
        case 'U': reader.Take(1); break;
        case 'X': reader.Take(2); break;
        case '^': reader.Take(4); break;
        case '[': return CountedCommand(reader);
        default: return Mechanism::Escape(letter, reader);
    }
    return true;
}

bool QvdPrinter::CountedCommand(CommandReader& reader) {
    const int letter = reader.Byte();
    const BytesView parameters = reader.Counted();
    if (letter != 'c') return letter == 'F';  // a station set-up

    if (parameters.starts_with(Chr({1, 3, 0})))
        WriteStripe(parameters.substr(3));
    else if (parameters == Chr({1, 4, 0}))
        reply_ = ReadStripe();
    else
        return parameters.starts_with('\x02');  // the stripe preparation
    return true;
}

}  // namespace simulator
