// The printer's command language. A command is plain bytes: it may be joined to other commands and
// to text in one send, and nothing is ever added to it.
#pragma once

#include "platform/text/bytes.h"

namespace kt7krd {

using platform::Bytes;
using platform::BytesView;

inline const Bytes Esc = "\x1B";
inline const Bytes Cr = "\r";
inline const Bytes Lf = "\n";
inline const Bytes CrLf = Cr + Lf;
inline const Bytes Tab = "\t";

inline const Bytes CmdReset = Esc + "@";
inline const Bytes CmdFormFeed = "\f";

// Characters.
inline const Bytes CmdPitch10 = Esc + "P";
inline const Bytes CmdPitch12 = Esc + "M";
inline const Bytes CmdCondensedShort = "\x0F";
inline const Bytes CmdCondensed = Esc + CmdCondensedShort;
inline const Bytes CmdCondensedOff = "\x12";
inline const Bytes CmdDoubleWidthOn = Esc + "W1";
inline const Bytes CmdDoubleWidthOff = Esc + "W0";
inline const Bytes CmdBoldOn = Esc + "E";
inline const Bytes CmdBoldOff = Esc + "F";
inline const Bytes CmdDoubleStrikeOn = Esc + "G";
inline const Bytes CmdDoubleStrikeOff = Esc + "H";
inline const Bytes CmdDraft = Esc + "x0";
inline const Bytes CmdLetterQuality = Esc + "x1";
inline const Bytes CmdLetterQualityBinary = Esc + "x\x01";
Bytes CmdTypeface(int typeface);
Bytes CmdExpansion(int width, int height);
Bytes CmdCharVariant(int variant);

// Position.
inline const Bytes CmdLineSpacing6 = Esc + "2";
inline const Bytes CmdUnidirectionalLine = Esc + "<";
Bytes CmdLineSpacing(int units);
Bytes CmdLeftMargin(int columns);
Bytes CmdTabStops(std::initializer_list<int> columns);
// From the top of the document, in 1/180 inch.
Bytes CmdVerticalPosition(int height);

// Graphics, of three bytes or of one byte a column.
Bytes CmdGraphics24(BytesView columns);
Bytes CmdGraphics8(BytesView columns);
// The column of CmdGraphics24 in which only this needle strikes, 1 being the topmost.
Bytes NeedleColumn(int needle);
Bytes CmdBarcodeSetup(BytesView digits);
Bytes CmdBarcodePrint(BytesView data);

// Logos. CmdLogoStore announces `length` bytes of data, which must follow it.
inline const Bytes CmdLogoDelete = Esc + "}l" + '\0';
inline const Bytes CmdLogoList = Esc + "}h";
Bytes CmdLogoStore(int id, std::size_t length);
Bytes CmdLogoPrint(int id);

// Stations and modes.
inline const Bytes CmdLocalKeyReports = Esc + "[12!t";
inline const Bytes CmdJournalOn = Esc + "[1!q";
inline const Bytes CmdJournalOff = Esc + "[0!q";
inline const Bytes CmdPassbookModeOn = Esc + "[1$t";
inline const Bytes CmdPassbookModeOff = Esc + "[0$t";
inline const Bytes CmdMarkerRead = Esc + "}m\x15\x43\x08\x05";

// Status and cheques.
inline const Bytes CmdStatusRequest = Esc + "j";
inline const Bytes CmdChequeClear = Esc + "l";
inline const Bytes CmdChequeSetup = CmdChequeClear + Esc + "}A@A" + Esc + "Z" + CmdStatusRequest;
inline const Bytes CmdChequeRequest = Esc + "Uq" + Esc + "UQ";
inline const Bytes CmdChequeAccept = Esc + "UC";

}  // namespace kt7krd
