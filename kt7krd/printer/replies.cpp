/*
 * Finds the meaning of raw replies by searching for marks and looking at the bytes around them, so
 * other bytes may surround a report. A reply without the expected mark gives false, or comes back
 * whole from WithoutStatusSequence.
 */
#include "kt7krd/printer/replies.h"

namespace kt7krd {
namespace {

// Whether one of `letters` stands `distance` places before the reply's first `mark`.
bool Precedes(BytesView reply, char mark, std::size_t distance, BytesView letters) {
    const std::size_t position = reply.find(mark);
    // The distance is checked before the subtraction, which would otherwise wrap round when the
    // mark stands too near the start.
    return position != BytesView::npos && position >= distance &&
           letters.find(reply[position - distance]) != BytesView::npos;
}

}  // namespace

bool HoldsReport(BytesView reply, Report report) {
    switch (report) {
        // In [1;0" the character three places before the quote is 1, so a document was inserted.
        case Report::kInserted: return Precedes(reply, '"', 3, "1");
        case Report::kEjected: return Precedes(reply, '"', 3, "2");
        case Report::kInLocal: return Precedes(reply, '!', 1, "1");
        // Either a 0 or a bare bracket before the mark counts, so a report without a number is
        // accepted.
        case Report::kOutOfLocal: return Precedes(reply, '!', 1, "0[");
    }
    return false;
}

bool MarkerReadCorrectly(BytesView reply) {
    // The first three of the seven bytes are not compared.
    return reply.size() == kMarkerReplyLength &&
           reply.ends_with(platform::Chr({0x00, 0x11, 0x16, 0x9D}));
}

Bytes WithoutStatusSequence(BytesView reply) {
    // Searches from the end, so the last sequence decides. The test comes before the decrement,
    // which lets an empty reply end the loop at once.
    for (std::size_t position = reply.size(); position-- > 0;) {
        const BytesView rest = reply.substr(position);
        if (rest.starts_with(Esc + "r") || rest.starts_with(Esc + "}r"))
            return Bytes(reply.substr(0, position));
    }
    return Bytes(reply);
}

bool DocumentMissing(BytesView status_reply) {
    const std::size_t mark = status_reply.find("}r");
    // Without a character after the mark there are no bits to judge.
    if (mark == BytesView::npos || mark + 2 >= status_reply.size()) return false;
    // Bits 1, 2 and 4 set, bit 3 clear.
    return ConvertiInBinario(status_reply.substr(mark + 2)).substr(1, 4) == "1101";
}

Bytes ConvertiInBinario(BytesView character) {
    Bytes bits;
    // 'A', which is 0x41, gives "10000010". The text must not be empty, or at() throws.
    for (int bit = 0; bit < 8; ++bit)
        bits += (platform::Code(character.at(0)) >> bit & 1) != 0 ? '1' : '0';
    return bits;
}

}  // namespace kt7krd
