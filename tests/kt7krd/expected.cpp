/*
 * Builds the exact byte stream that each print layout should send, for comparison with what the
 * port received. Small helpers turn a Printer's flags into control bytes, and the layout builders
 * join these with literal text into one string. Nothing here talks to a port, but the streams
 * carry printer modes along: a mode set in one constant or insertion may be ended only in a later
 * one, so pieces cannot be reordered freely.
 */
#include "tests/kt7krd/expected.h"

#include <array>

namespace expected {

using platform::Blanks;
using platform::Chr;
using platform::Repeat;
using support::B;

namespace {

const Bytes kNone;
// The capitals lack W and the small letters lack n and w. Comparisons are byte for byte, so the
// gaps must stay.
const Bytes kTextA =
    R"(ABCDEFGHIJKLMNOPQRSTUVXYZ01234567890abcdefghijklmopqrstuvxyz!"#$%&'()_=~`@{[})";
const Bytes kEndOfPassbooks = B("«1B 6C 00 0C 1B 5B 30 24 74»");
const Bytes kStripeSetup = B("«1B 5B 32 3B 32 3B 30 3B 39 39 3B 31 21 72»");
const Bytes kStripeRead = B("«1B 5B 22 72»");

Bytes Height(int units) {
    return B("«1B 5B»") + std::to_string(units) + "!p";
}

Bytes Feeds(int count) {
    return Repeat("\n", count);
}

Bytes Insertion(const Printer& printer) {
    return printer.absolute ? "\f" : "";
}

// The column is one binary byte, so 10 goes out as 0A.
Bytes Margin(const Printer& printer, int columns) {
    return printer.right ? Chr({0x1B, 0x6C, columns}) : "";
}

// Draws one needle, 1 to 24, as 19 equal columns of three bytes, the top needle in the highest
// bit. Needle 10 gives byte 9 / 8 = 1 and bit 7 - 9 % 8 = 6, so the column is 00 40 00. The 13 00
// in the command is the count 19, low byte first, and must match the Repeat.
Bytes Step(int needle) {
    Bytes column(3, '\0');
    column[(needle - 1) / 8] = static_cast<char>(1 << (7 - (needle - 1) % 8));
    return B("«1B 2A 20 13 00»") + Repeat(column, 19);
}

Bytes Overprinted(int n) {
    return Repeat("H", n) + "\r" + Repeat("I", n) + "\r\n" + Repeat("I", n) + "\r" +
           Repeat("H", n) + "\r\n\n";
}

// Forty characters, without N and with W before V. It must stay above the samples, since constants
// of one file are initialised from top to bottom.
const Bytes kForty = R"(ABCDEFGHIJKLMOPQRSTUWVXYZ0123456789!"#$%)";
// Ends in condensed print, with 3 * 40 + 10 = 130 characters on the last line; what follows must
// begin with 12 1B 50 to end that mode.
const Bytes kNormalSamples = kTextA + B("«0D 0A 1B 4D»") + kTextA +
                             B(R"(]\|ABCDEFGHIJKL«0D 0A 1B 50 1B 0F»)") + Repeat(kForty, 3) +
                             "ABCDEFGHIJ\r\n";
// Ends condensed print first and double width last, so it can follow kNormalSamples. Its condensed
// line of 40 + 25 = 65 wide characters spans the same 130 columns.
const Bytes kDoubleSamples =
    B(R"(«12 1B 50 1B 57 31»ABCDEFGHIJKLMOPQRSTUVXYZ0123456789!"#$«0D 0A 1B 4D»)"
      R"(ABCDEFGHIJKLMOPQRSTUVXYZ0123456789!"#$%ABCDEFG«0D 0A 1B 50 1B 0F»)") +
    kForty + B("ABCDEFGHIJKLMOPQRSTUWVXYZ«0D 0A 1B 57 30 12 1B 50»");

Bytes FirstInsertion(const Printer& p) {
    Bytes s = B("«1B 40»") + Margin(p, 10) + Insertion(p);
    if (p.absolute) s += B("«1B 5B 31 32 21 74»");
    s += B("«1B 40 1B 50 1B 32 1B 57 31 0D»");
    if (p.absolute)
        s += "CORVINDA " + p.Name() + " - FINAL TEST";
    else
        s += p.dorn ? "\nMIRALDA DORN 736 - FINAL TEST" : "CORVINDA KT7 VR4180 QVD 8520 FINAL TEST";
    s += "\r\n\nSERIAL NUMBER : SN-1\r\n\nDATA          : 01-12-1995\r\n\nOPERATORE     : "
         "ADA\r\n\n\n";
    s += B("«1B 57 30 0D»") + (p.dorn ? kNone : B("«1B 45»")) + B("PROVA AGHI «1B 46 0D 0A»");
    s += "1   2  3  4   5  6  7   8  9  10 11 12 13 14 15  16 17  18 19 20 21 22 23 24\r\n";
    for (int needle = 1; needle <= 24; ++needle) s += Step(needle);
    return s + "\r\n\f";
}

Bytes SecondInsertion(const Printer& p) {
    Bytes s = Insertion(p) + (p.absolute ? Height(450) : Feeds(15));
    s += "24  23 22 21 20 19 18  17 16 15 14 13 12  11 10  9  8  7   6  5  4  3   2  1\r\n";
    for (int needle = 24; needle >= 1; --needle) s += Step(needle);
    // The tight line spacing 1B 33 11 holds for the five rows of bars only; 1B 32 then restores
    // the default.
    s += B("\r\n\nVERTICAL ALIGNMENT  BIDIREZ. (ERROR MAX 0.3 mm)\r\n«1B 33 11»");
    s += Repeat("|                |           |         |        |      |     |    |   |  |  |\r\n",
                5);
    s += B("«1B 32»") + (p.absolute ? Height(720) : "\n\n");
    // The text up to "mm" has 48 characters, so after the return 48 blanks put the bracket right
    // behind it.
    s += "VERTICAL ALIGNMENT  MONODIREZ. (ERROR MAX 0.2 mm\r" + Blanks(48) + B(")\r\n«1B 33 11»");
    s += Repeat(
        B("«1B 3C»|\r") +
            "                 |           |         |        |      |     |    |   |  |  |\r\n",
        5);
    s += B("«1B 32»");
    if (p.absolute) {
        const Bytes pair = "__________                    __________\r";
        s += Height(870) + "HORIZONTAL ALIGNMENT\r";
        // The heights close in on the middle, so the paper goes back and forth by 150, 120, 90, 60
        // and 30 units. The right-hand pairs below do the same, starting from 1050.
        for (int units : {900, 1050, 930, 1020, 960, 990}) s += Height(units) + pair;
        for (int units : {1050, 900, 1020, 930, 990, 960}) s += Height(units) + Blanks(38) + pair;
        s += Height(1110);
    } else {
        s += "\n\nHORIZONTAL ALIGNMENT\r\n";
    }
    s += Overprinted(78) + B("HORIZONTAL SPACING\r\n«1B 78 30»") + kNormalSamples + kDoubleSamples;
    s += B("«1B 78 31»") + kNormalSamples + B("«12 1B 50»");
    // The two items stand at margins 5 and 45 (05 and 2D); the last 1B 6C 00 clears the margin,
    // even one set by FirstInsertion.
    if (p.dorn) {
        s +=
            B("«1B 6C 05 0A 1B»}x05050111«1B 7D 79 0A 00»1234567890"
              "«1B 6C 2D 0A 1B»}x05020111«1B 7D 79 0A 00»1234567890«1B 6C 00»");
    }
    return s + B("«1B 78 30 0C»");
}

Bytes ThirdInsertion(const Printer& p) {
    Bytes s = Insertion(p) + (p.absolute ? Height(1500) : Feeds(50));
    s += B("PRINT WITH NEEDLES-SWITCH\r\n«1B 78 30»") + kDoubleSamples + B("«1B 78 31»");
    s += kNormalSamples + kDoubleSamples + B("«1B 78 30»") + (p.absolute ? Height(1830) : "\n\n");
    // 06 00 is the length of "LOGO" with CR LF, low byte first. The logo is removed before storing
    // and again after printing.
    if (p.dorn)
        s += B("«1B 7D 6C 00 1B 7D 68 1B 7D 65 01 06 00»LOGO\r\n«1B 7D 66 01 1B 7D 6C 00 1B 32»");
    s += "LAST LINE PRINTING\r";
    // Without absolute positioning the fifth row has no line feed before it, so it falls on the
    // fourth.
    const Bytes row = "HHHHHHHHH" + Blanks(58) + "HHHHHHHHH\r";
    if (p.absolute)
        for (int units : {1890, 1920, 1950, 1980, 2010}) s += Height(units) + row;
    else
        s += Repeat("\n" + row, 4) + row + "\f";
    return s + B("«1B 6C 00»");
}

}  // namespace

// Only the first insertion resets the printer; the other two start from the modes left to them.
Bytes Sheet(const Printer& p) {
    return FirstInsertion(p) + SecondInsertion(p) + ThirdInsertion(p);
}

Bytes Cards(const Printer& p, const Bytes& serial) {
    const Bytes row = " " + Repeat("H", 53) + "\r\f";
    Bytes s = B("«1B 40 12 1B 50»") + Margin(p, 0x1D) + B("«1B 32»") + Insertion(p);
    if (p.absolute)
        s += Height(60) + B("«1B 45 1B 4D 1B 0F 1B 57 31»") + Blanks(5) + p.Name() +
             " TEST CART - PRINT LAY-OUT TEST";
    else if (p.dorn)
        s += B("«1B 4D 1B 0F 1B 57 31»       DORN 736 - TEST CART - PRINT LAY-OUT TEST");
    else
        s += B("«1B 4D 1B 0F 1B 57 31 1B 45»      KT7 QVD8520 - TEST CART - PRINT LAY-OUT TEST");
    s += "\n\r THIS CART CERTIFIES THAT THE PRINTER HAS BEEN ADJUSTED\n\r"
         " WITH THE SPECIFICAL LAYOUT FOR NORMAL=6.94 +/- 0.3 mm\n\r";
    // Centres the serial number: "SN-1" gets (21 - 4) / 2 = 8 blanks. Up to 21 characters the
    // count stays at zero or above.
    s += Blanks((21 - platform::Length(serial)) / 2) + "TECNICAL LEVEL 00 PRINTER SERIAL N." +
         serial;
    s += B("«0A 0D 1B 46 1B 57 30 12 1B 50»");
    if (p.absolute)
        s += Height(210) + row + "\f" + Height(480) + row + "\f" + Height(780) + row;
    else
        s += row + Feeds(13) + row + Feeds(23) + row;
    return s + B("«1B 6C 00»");
}

// The tabs at columns 2 and 32 (02 and 20) serve the \t in each line and are cleared at the end by
// 1B 44 00.
Bytes PassbookV(const Printer& p) {
    Bytes s = B(p.absolute ? "«1B 40 1B 5B 31 24 74»" : "«1B 40»") + Margin(p, 28) +
              B("«1B 44 02 20 00»");
    // Both numbers name the same line, at 30 units a feed plus 90: 4 feeds are 4 * 30 + 90 = 210
    // units, and 33 are 1080.
    for (const auto& [units, feeds] :
         {std::pair{210, 4}, {360, 9}, {540, 15}, {720, 21}, {900, 27}, {1080, 33}}) {
        s += Insertion(p) + (p.absolute ? Height(units) : Feeds(feeds));
        s += "\tXXXXXXXXX  HHHH  5.000.000\t1.000.000  XXXXXXXXXXXX  HH\r\f";
    }
    return s + B("«1B 44 00»") + kEndOfPassbooks;
}

Bytes PassbookH(const Printer& p) {
    Bytes s = B(p.absolute ? "«1B 40 1B 5B 31 24 74»" : "«1B 40»") + Margin(p, 25);
    // Heights go to every printer here, even one without absolute positioning; only the form feed
    // depends on that flag.
    for (int units : {210, 570, 690, 1140}) {
        s += Insertion(p) + Height(units);
        s += "   XXXXXXXXX  HHHH  5.000.000    1.000.000    XXXXXXXXXXXXX  HH\r\f";
    }
    return s + kEndOfPassbooks;
}

// Numbers run from 1 to 5; at() throws for any other, 0 included.
Bytes StripeRecord(int number) {
    constexpr std::array kRecords{"000001111101010123345677778889990000011111010",
                                  "111110000010101023345677778889991111100000101",
                                  "135671110010101023345675578339001356711100101",
                                  "211310040010101021145679978800012113100400101",
                                  "000001111100000011111617778880000000011111000"};
    return kRecords.at(number - 1);
}

Bytes StripeTest(const Printer& p, const Bytes& margin) {
    Bytes s = B("«1B 40 1B 5B 31 24 74»") + margin;
    for (int number = 1; number <= 5; ++number) {
        s += Insertion(p) + kStripeSetup;
        s += B("«1B 5B 23 72 02 3D»") + StripeRecord(number) + B("«3F 03»") + kStripeRead;
    }
    return s + kEndOfPassbooks;
}

Bytes SampleTest(const Printer& p) {
    return B("«1B 40 1B 5B 31 24 74»") + Margin(p, 13) +
           Repeat(Insertion(p) + kStripeSetup + kStripeRead + "\f", 3) + kEndOfPassbooks;
}

Bytes Marker() {
    return B("«1B 40 12 1B 50 1B 32 1B 7D 6D 15 43 08 05 0C»");
}

// Each digit of `counts` is one figure: writes, failed writes, reads, failed reads, samples read,
// failed samples. So 514221 means 5 and 1, 4 and 2, 2 and 1, and a figure above 9 does not fit.
Bytes PassbookReport(const Bytes& stripe_verdict, const Bytes& counts,
                     const Bytes& sample_verdict) {
    Bytes s = "\n\n\n   SERIAL NUMBER : SN-1\r\n   - Test console : OK \r\n\n\n";
    s += "   - Test Libretto magnetico : " + stripe_verdict + "\r\n";
    s += "         - Numero di scritture eseguite :  " + counts.substr(0, 1) + "\r\n";
    s += "         - Numero di scritture errate   :  " + counts.substr(1, 1) + "\r\n\n";
    s += "         - Numero di letture   eseguite :  " + counts.substr(2, 1) + "\r\n";
    s += "         - Numero di letture   errate   :  " + counts.substr(3, 1) + "\r\n\n";
    s += "   - Test Libretti campioni  : " + sample_verdict + "\r\n";
    s += "         - Numero di letture   eseguite :  " + counts.substr(4, 1) + "\r\n";
    return s + "         - Numero di letture   errate   :  " + counts.substr(5, 1) + "\r";
}

// Prints one block three times. The texts between use up lines themselves, so `feeds` gives only
// what remains; absolute printers ignore it.
Bytes MultiPartForm(const Printer& p, const Bytes& middle, const Bytes& lower,
                    std::pair<int, int> feeds) {
    const Bytes block =
        " -----------------------------------------------------------------------------\r\n"
        " ABCDEFGHILMNOPQRSTUVWXYZ1234567890!#$%&'()_=-~^:*@{[}]?<>,.;ABCDEFGHILMNOPQRS\r\n"
        " -----------------------------------------------------------------------------\r";
    Bytes s = B("«1B 40 1B 50»") + Margin(p, 10) + B("«1B 32»") + Insertion(p);
    s += (p.absolute ? Height(150) : Feeds(5)) + block + middle;
    s += (p.absolute ? Height(1020) : Feeds(feeds.first)) + block + lower;
    s += (p.absolute ? Height(1890) : Feeds(feeds.second)) + block;
    return s + B("«1B 6C 00 0C»");
}

// The bytes after 1B 7D 67 are the width, then the height. Each group ends with one line feed more
// than its height, from 2 to 5, and the last 01 01 restores the normal size.
Bytes ExpandedCharacters() {
    return B(
        "\n\n\n"
        "«1B 7D 67 01 01»  Altezza 1 Larghezza "
        "«1B 7D 67 01 01» 1 «1B 7D 67 02 01» 2 «1B 7D 67 03 01» 3 «1B 7D 67 04 01» 4 \n\n"
        "«1B 7D 67 01 01»  Altezza 2 Larghezza "
        "«1B 7D 67 01 02» 1 «1B 7D 67 02 02» 2 «1B 7D 67 03 02» 3 «1B 7D 67 04 02» 4 \n\n\n"
        "«1B 7D 67 01 01»  Altezza 3 Larghezza "
        "«1B 7D 67 01 03» 1 «1B 7D 67 02 03» 2 «1B 7D 67 03 03» 3 «1B 7D 67 04 03» 4 \n\n\n\n"
        "«1B 7D 67 01 01»  Altezza 4 Larghezza "
        "«1B 7D 67 01 04» 1 «1B 7D 67 02 04» 2 «1B 7D 67 03 04» 3 «1B 7D 67 04 04» 4 \n\n\n\n\n"
        "«1B 7D 67 01 01»");
}

Bytes OcrB() {
    return B(
        "\n\n\n«1B 78 01 1B 6B 05 1B 7D 63 30» 01234567890123456789\n\n"
        "«1B 7D 63 31» 01234567890123456789\n\n\n«1B 7D 63 30 1B 78 30»");
}

Bytes Journal() {
    const auto fifty = [](std::initializer_list<int> values) {
        Bytes data;
        for (int value : values) data += Repeat(Chr({value}), 50);
        return data;
    };
    const Bytes a = kTextA + "]\\|\r\n\n";
    const Bytes b = "ABCDEFGHIJKLMOPQRSTUVXYZ0123456789!\"#$%\r\n\n";
    Bytes s =
        B("«1B 5B 31 21 71 1B 57 31»           COLLAUDO GIORNALE«1B 57 30»\r\n\n\nPROVA AGHI \r\n");
    s += "    1      2       3       4        5       6        7       8       9\r\n________\r";
    // C2 01 is 0x01C2 = 450 columns, nine values of fifty; the leading 0 leaves fifty columns
    // blank.
    s += B("«1B 4B C2 01»") + fifty({0, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}) + "\r\n";
    s += "    9      8       7       6        5       4        3       2       1\r\n";
    // 90 01 is 0x0190 = 400 columns, eight values of fifty; the count must change with the list.
    s += B("«1B 4B 90 01»") + fifty({0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}) + "\r";
    s += Blanks(67) + B("________\n\nALLINEAMENTO VERTICALE\n\r«1B 33 11»");
    s += Repeat(
        "|                |           |         |        |      |     |    |   |  |  | ||\r\n", 4);
    s += B("«1B 32 0A 0A 0D»") + Overprinted(80) + "ALLINEAMENTO ORIZZONTALE\r\n";
    // The second pass fills the blanks of the first, which gives one unbroken line of 80 columns.
    s += Repeat(Repeat(" _", 40) + "\r" + Repeat("_ ", 40) + "\r\n", 3) + "\r\n";
    s += B("«1B 50 1B 78 30»STAMPA A 10  cpi DRAFT \r\n") + a;
    s += B("STAMPA A 12 cpi DRAFT\r\n«1B 4D»") + a;
    s += B("«1B 50»STAMPA CONDENSED DRAFT\r\n«0F»") + a;
    s += B("«12 1B 50»STAMPA IN DOPPIA LARGHEZZA 10 cpi DRAFT\r\n«1B 57 31»") + b;
    s += B("«1B 57 30»STAMPA IN DOPPIA LARGHEZZA 12 cpi DRAFT\r\n«1B 57 31 1B 4D»") + b;
    s += B("«1B 57 30 1B 50»STAMPA IN DOPPIA LARGHEZZA CONDENSED DRAFT\r\n«1B 57 31 0F»") + b;
    return s +
           B("«12 1B 57 30 1B 57 31»              END OF TEST\r\n\n\n\n«1B 57 30 1B 5B 30 21 71»");
}

Bytes Sprocket() {
    Bytes s = B("«0D 0A 0A 0A 0A 0A 1B 32 1B 57 31 0D»  MIRALDA DORN 736 - STAMPA SU SPROCKET\r\n");
    s += B("«1B 57 30 0D 1B 78 30»") + Blanks(25) + "2-DRAFT 10 CPI AAAAAAAAA\r\n";
    s += B("«1B 4D»") + Blanks(70) + "3-DRAFT 12 CPI BBBBBBB\r\n";
    s += B("«1B 50 1B 0F»") + Blanks(43) + "4-DRAFT 17.1 CPI CCCCCCCCCCC\r\n";
    s += B("«12 1B 50 1B 78 31»") + Blanks(16) +
         "5-LQ 10 CPI DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\r\n";
    s += B("«1B 4D»6-LQ 12 CPI FFFF\r\n") + Blanks(57) + "7-GGGGGGGGGGGGGGGGGG\r\n";
    s += B("«1B 50 1B 0F»") + Blanks(29) + "8-LQ 17.1 HHHHHHHHHHHHHHHHHHHHH\r\n";
    s += B("«12 1B 50 1B 78 30»") + Blanks(29) + "9-MMMMMMMMMMMMMMMMMMMMMMMMMMMMM1\r\n";
    s += Blanks(17) + "10-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX1\r\n";
    s += "11-aaaaaaaaaaaaaaaaaaaaaa\r\n12-kkkkkkkkkkkkkkkkkkkkkk\r\n";
    s += Blanks(57) + "13-KKKKKKKKKKKKK\r\n" + Blanks(57) + "14-YYYYYYYYYYYYY\r\n";
    return s +
           "12345678901234567890123456789012345678901234567890123456789012345678901234567890\r\n\n"
           "\f";
}

// 1B 47 stays on through heading and subtitle until 1B 48, while double width covers the heading
// alone.
Bytes ParallelPage(const Bytes& heading) {
    return B("\r\n«1B 47 1B 57 31»") + heading +
           B("«1B 57 30»\r\n\r\nStampa su porta parallela\r\n«1B 48 1B 46»\r\n") +
           Repeat(kTextA + "\r\n", 20) + "\f";
}

}  // namespace expected
