// The bytes of every layout, spelt out with none of the program's own names.
#pragma once

#include "tests/support/hex.h"

namespace expected {

using platform::Bytes;

struct Printer {
    std::string command_line;
    bool absolute = false;
    bool dorn = false;
    bool stripe_unit = false;
    bool right = false;

    Bytes Name() const { return stripe_unit ? "KT 7/12 Halverk" : "KT 7/10 Halverk"; }
};

inline const Printer kNoEdition{.command_line = "2", .absolute = true};
inline const Printer kQvd7148{.command_line = "2 QVD 7148", .absolute = true};
inline const Printer kQvd8520{.command_line = "2 QVD 8520"};
inline const Printer kDorn{.command_line = "2 DORN 736", .dorn = true};

inline Printer WithStripeUnit(Printer printer) {
    printer.stripe_unit = true;
    return printer;
}

inline Printer AlignedRight(Printer printer) {
    printer.right = true;
    return printer;
}

// For the answers "01-12-1995", "SN-1" and "ADA", and the logo "LOGO" CR LF.
Bytes Sheet(const Printer& printer);
Bytes Cards(const Printer& printer, const Bytes& serial);
Bytes PassbookV(const Printer& printer);
Bytes PassbookH(const Printer& printer);
Bytes StripeRecord(int number);
// With every write and read good.
Bytes StripeTest(const Printer& printer, const Bytes& margin);
Bytes SampleTest(const Printer& printer);
Bytes Marker();
Bytes PassbookReport(const Bytes& stripe_verdict, const Bytes& counts, const Bytes& sample_verdict);
// `middle` and `lower` stand between the blocks, and `feeds` lead to the second and the third.
Bytes MultiPartForm(const Printer& printer, const Bytes& middle, const Bytes& lower,
                    std::pair<int, int> feeds);
Bytes ExpandedCharacters();
Bytes OcrB();
Bytes Journal();
Bytes Sprocket();
Bytes ParallelPage(const Bytes& heading);

}  // namespace expected
