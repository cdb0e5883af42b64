/*
 * Builds the commands that carry parameters. Each function only returns bytes and sends nothing,
 * so the caller may join the result to others. Some parameters travel as one binary byte, others
 * as decimal digits, and lengths as a pair of bytes.
 */
#include "kt7krd/printer/commands.h"

namespace kt7krd {

using platform::Chr;
using platform::LowHigh;

Bytes CmdTypeface(int typeface) {
    return Esc + "k" + Chr({typeface});
}

Bytes CmdExpansion(int width, int height) {
    return Esc + "}g" + Chr({width, height});
}

Bytes CmdCharVariant(int variant) {
    return Esc + "}c" + std::to_string(variant);
}

Bytes CmdLineSpacing(int units) {
    return Esc + "3" + Chr({units});
}

Bytes CmdLeftMargin(int columns) {
    return Esc + "l" + Chr({columns});
}

Bytes CmdTabStops(std::initializer_list<int> columns) {
    // The closing zero is added as a character, because the literal "\0" would append nothing.
    return Esc + "D" + Chr(columns) + '\0';
}

Bytes CmdVerticalPosition(int height) {
    return Esc + "[" + std::to_string(height) + "!p";
}

Bytes CmdGraphics24(BytesView columns) {
    constexpr int kMode24Needles = 32;
    // The printer is told the number of columns, not of bytes: 6 bytes make 2 columns. The data
    // must therefore be a multiple of three bytes long.
    return Esc + "*" + Chr({kMode24Needles}) + LowHigh(columns.size() / 3) + Bytes(columns);
}

Bytes CmdGraphics8(BytesView columns) {
    return Esc + "K" + LowHigh(columns.size()) + Bytes(columns);
}

Bytes NeedleColumn(int needle) {
    // Needle 1 gives 80 00 00, needle 9 gives 00 80 00 and needle 24 gives 00 00 01. The needle
    // must lie between 1 and 24.
    const int bits = 1 << (24 - needle);
    return Chr({bits >> 16, bits >> 8, bits});
}

Bytes CmdBarcodeSetup(BytesView digits) {
    return Esc + "}x" + Bytes(digits);
}

Bytes CmdBarcodePrint(BytesView data) {
    return Esc + "}y" + LowHigh(data.size()) + Bytes(data);
}

Bytes CmdLogoStore(int id, std::size_t length) {
    return Esc + "}e" + Chr({id}) + LowHigh(length);
}

Bytes CmdLogoPrint(int id) {
    return Esc + "}f" + Chr({id});
}

}  // namespace kt7krd
