// The command language of the 8316 edition. Some parameters are ASCII digits and some are byte
// values; the printer does not take one for the other.
#pragma once

#include "platform/text/bytes.h"

namespace qvd8316 {

using platform::Bytes;
using platform::BytesView;
using platform::Chr;

inline const Bytes Esc = "\x1B";
inline const Bytes Cr = "\r";
inline const Bytes Lf = "\n";
inline const Bytes CrLf = Cr + Lf;
inline const Bytes Tab = "\t";
inline const Bytes CmdFormFeed = "\f";

// ESC, "[", a letter, and the parameters behind their count.
inline Bytes CountedCommand(char letter, const Bytes& parameters) {
    return Esc + "[" + letter + platform::LowHigh(parameters.size()) + parameters;
}

// The station set-ups prepare the printer for a kind of document.
inline const Bytes CmdSetUpSheet = CountedCommand('F', Chr({0x01, 0x00}));
inline const Bytes CmdSetUpPassbook = CountedCommand('F', Chr({0x11, 0x00, 0xA0}));
inline const Bytes CmdSetUpStripe = CountedCommand('F', Chr({0x11, 0x00, 0xC8}));

inline const Bytes CmdPitch10 = "\x12";  // also ends condensed
inline const Bytes CmdPitch12 = Esc + ":";
inline const Bytes CmdCondensed = "\x0F";
inline const Bytes CmdDoubleWidthOn = Esc + "W1";
inline const Bytes CmdDoubleWidthOff = Esc + "W0";
inline const Bytes CmdEmphasizedOn = Esc + "E";
inline const Bytes CmdEmphasizedOff = Esc + "F";
inline const Bytes CmdDoubleStrikeOn = Esc + "G";
inline const Bytes CmdDoubleStrikeOff = Esc + "H";
inline const Bytes CmdUnderlineOn = Esc + "-" + Chr({1});
inline const Bytes CmdUnderlineOff = Esc + "-" + Chr({0});
inline const Bytes CmdMonodirectionalOn = Esc + "U" + Chr({1});
inline const Bytes CmdMonodirectionalOff = Esc + "U" + Chr({0});
inline const Bytes CmdMonodirectionalOffAscii = Esc + "U0";
inline const Bytes CmdSubscript = Esc + "S1";
inline const Bytes CmdSuperscript = Esc + "S0";
inline const Bytes CmdScriptOff = Esc + "T";
inline const Bytes CmdStandardLineSpacing = Esc + "2";

inline Bytes CmdLineSpacing(int units) {
    return Esc + "3" + Chr({units});
}

inline Bytes CmdTabStops(std::initializer_list<int> columns) {
    return Esc + "D" + Chr(columns) + Chr({0});
}

// What the presets do is the printer's business.
inline const Bytes CmdPresetI = Esc + "I" + Chr({0});
inline const Bytes CmdPresetCaret = Esc + "^000" + Chr({0x18});
inline const Bytes CmdPresetCp = Esc + "CP";
inline const Bytes CmdPresetX = Esc + "X" + Chr({1, 80});
inline const Bytes CmdPresetO = Esc + "O";
inline const Bytes CmdDocumentStart = CmdPresetI + CmdEmphasizedOff + CmdDoubleStrikeOff;

// The preparation goes as print data, the read and the write as commands with a reply.
inline const Bytes CmdStripePrepare = CountedCommand('c', Chr({0x02, 0x34, 0x01, 0x02}));
inline const Bytes CmdStripeRead = CountedCommand('c', Chr({0x01, 0x04, 0x00}));

inline Bytes CmdStripeWrite(const Bytes& data) {
    return CountedCommand('c', Chr({0x01, 0x03, 0x00}) + data);
}

}  // namespace qvd8316
