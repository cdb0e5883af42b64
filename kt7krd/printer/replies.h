// What the printer's replies mean. Each function takes a reply as it was collected, whatever
// bytes it holds.
#pragma once

#include "kt7krd/printer/commands.h"

namespace kt7krd {

enum class Report { kInserted, kEjected, kInLocal, kOutOfLocal };

// Only the first quote of a reply can be a document report, and only its first "!" a local report.
bool HoldsReport(BytesView reply, Report report);

constexpr std::size_t kMarkerReplyLength = 7;
bool MarkerReadCorrectly(BytesView reply);

inline const Bytes kStatusEnd = Esc + "Z";
inline const Bytes kStatusSetUp = Esc + "}r@" + kStatusEnd;
inline const Bytes kChequeInserted = Esc + "r%";

// What stands before the reply's last status sequence.
Bytes WithoutStatusSequence(BytesView reply);
bool DocumentMissing(BytesView status_reply);

// The bits of the first character as "0" and "1", from the lowest to the highest.
Bytes ConvertiInBinario(BytesView character);

}  // namespace kt7krd
