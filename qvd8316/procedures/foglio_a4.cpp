/*
 * Prints two A4 sheets: a heading at station 1, then samples of alignment, descenders, tabs,
 * pitches and print modes at station 2. Print modes stay set in the printer from one call to the
 * next, so the sections build on what the one before has left and must keep their order. If a
 * sheet is not obtained, the test ends there.
 */
#include "qvd8316/banco/moduli.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

const Bytes kHeavy = CmdEmphasizedOn + CmdDoubleStrikeOn;
// Undoes both modes of kHeavy. Headings are sent heavy, and the samples after them go back to
// light.
const Bytes kLight = CmdEmphasizedOff + CmdDoubleStrikeOff;

// A sample line: the words over and over, cut to fill some 7.8 inches at its pitch.
Bytes Riga(BytesView words, int length) {
    // The extra repeat makes up for the rounded-down division: 55 characters of words for a length
    // of 78 give 78 / 55 + 1 = 2 copies, 110 characters, cut to 78. The line end is added after
    // the cut, so it is never lost. The words must not be empty, or the division is by zero.
    return Repeat(words, length / Length(words) + 1).substr(0, length) + CrLf;
}

void StampaIntestazione(Banco& banco) {
    InviaSuLinea(banco, CmdDocumentStart);
    InviaSuLinea(banco, CmdPresetCaret + CrLf);
    InviaSuLinea(banco, CmdPresetCp + CmdPresetX + CmdPresetO + CmdPitch10 + CmdDoubleStrikeOff +
                            CmdDoubleWidthOn + Cr);
    InviaSuLinea(banco, "   *  CORVINDA  KT 7 - QVD 8316  *" + CrLf + Lf);
    InviaSuLinea(banco, "SERIAL NUMBER : " + CrLf + Lf + CmdDoubleWidthOff);
}

void StampaAllineamento(Banco& banco) {
    InviaSuLinea(banco, kHeavy + "ALLINEAMENTO ORIZZONTALE" + CrLf);
    InviaSuLinea(banco, kLight);
    InviaSuLinea(banco, Repeat("H", 78) + Cr);
    InviaSuLinea(banco, Repeat("I", 78) + CrLf);
    InviaSuLinea(banco, Repeat("I", 78) + Cr);
    InviaSuLinea(banco, Repeat("H", 78) + CrLf + Lf);
}

void StampaDiscendenti(Banco& banco) {
    InviaSuLinea(banco, kHeavy + "CARATTERI DISCENDENTI" + CrLf);
    // Double width is left on at the end of this section; StampaTabulazione switches it off. At
    // double width, 39 characters fill the space of 78.
    InviaSuLinea(banco, kLight + CmdDoubleWidthOn);
    InviaSuLinea(banco, Riga("p", 39));
    InviaSuLinea(banco, Riga("y", 39));
    InviaSuLinea(banco, Riga("g", 39) + Lf);
}

void StampaTabulazione(Banco& banco) {
    const auto ruler = [&] {
        // Two bars, then seven pairs of tab and bar, give nine bars a row, one for each position
        // in the heading.
        for (int row = 0; row < 3; ++row) InviaSuLinea(banco, "||" + Repeat(Tab + "|", 7) + CrLf);
    };
    InviaSuLinea(
        banco, CmdDoubleWidthOff + kHeavy +
                   "TABULAZIONE ORIZZONTALE ( Posizioni : 1, 2, 4, 8, 16, 40, 65, 73, 78 )" + CrLf);
    InviaSuLinea(banco, CmdTabStops({3, 7, 15, 39, 64, 72, 76, 78}) + Cr);
    // This line spacing stays in force until StampaPassi sets the standard one again.
    InviaSuLinea(banco, kLight + CmdLineSpacing(24));
    ruler();
    // The second ruler is the same three rows, now in double strike.
    InviaSuLinea(banco, CmdDoubleStrikeOn + Cr);
    ruler();
}

void StampaPassi(Banco& banco) {
    const Bytes at_10 = Riga("NORMAL PRINTING DRAFT 10CPI-normal printing draft 10cpi", 78);
    const Bytes at_12 = Riga("NORMAL PRINTING DRAFT 12CPI-normal printing draft 12cpi", 93);
    const Bytes at_17 = Riga("NORMAL PRINTING DRAFT 17.1CPI-normal printing draft 17.1cpi", 133);
    InviaSuLinea(banco,
                 CmdStandardLineSpacing + CrLf + kHeavy + "STAMPA DRAFT" + CrLf + CmdEmphasizedOff);
    InviaSuLinea(banco, CmdDoubleStrikeOff + at_10);
    InviaSuLinea(banco, at_10);
    InviaSuLinea(banco, CmdPitch12 + at_12);
    InviaSuLinea(banco, at_12);
    // The 17.1 cpi of the sample is condensed print on top of pitch 10, so the pitch goes back
    // from 12 to 10 first. CmdPitch10 follows the last condensed line, and no other command is
    // sent to end condensed print.
    InviaSuLinea(banco, CmdPitch10 + CmdCondensed + at_17);
    InviaSuLinea(banco, at_17 + CmdPitch10 + Lf);
}

// Every other line is underlined.
void StampaCombinazioni(Banco& banco) {
    const Bytes digits = "0123456789";
    const Bytes scripts =
        CmdSubscript + digits + CmdScriptOff + digits + CmdSuperscript + digits + CmdScriptOff;
    InviaSuLinea(banco, kHeavy + "PRINTING COMBINATIONS" + CrLf + kLight);
    InviaSuLinea(banco, scripts + digits);
    // Continues the row begun above, which has no line end: 30 digits in scripts and 10 plain,
    // then 30 and 8 more, make 78 columns.
    InviaSuLinea(banco, scripts + Riga(digits, 8));

    // Each call sends only the modes that change, so a line also prints with those still on from
    // earlier lines. The condensed line after the first one is still double width, hence its 67
    // characters. Moving or dropping a line changes the ones below it.
    const auto line = [&](const Bytes& commands, const Bytes& text) {
        InviaSuLinea(banco, commands + text);
    };
    line(CmdDoubleWidthOn + CmdUnderlineOn, Riga("*PERMANENT-ENLARGED*double-width", 39));
    line(CmdUnderlineOff + CmdCondensed, Riga("*PERMANENT-ENLARGED*CONDENSED", 67) + CmdPitch10);
    line(CmdUnderlineOn + CmdDoubleWidthOff, Riga("*NORMAL-PRINTING*normal-printing-(10cpi)", 78));
    line(CmdUnderlineOff + CmdPitch12, Riga("*NORMAL-PRINTING*normal-printing-(12cpi)", 93));
    line(CmdUnderlineOn + CmdPitch10 + CmdCondensed,
         Riga("*NORMAL-PRINTING*normal-printing-(17.1cpi)", 132));
    line(CmdUnderlineOff + CmdPitch10 + CmdDoubleStrikeOn,
         Riga("*DOUBLE-STRIKE*double-strike", 78));
    line(CmdUnderlineOn + CmdDoubleStrikeOff + CmdEmphasizedOn, Riga("*EMPHASIZED*emphasized", 78));
    line(CmdUnderlineOff + CmdDoubleStrikeOn,
         Riga("*DOUBLE-STRIKE-AND-EMPHASIZED*double-strike-and-emphasized", 78));
    line(CmdUnderlineOn + kLight + CmdMonodirectionalOn,
         Riga("*MONODIRECTIONAL-PRINTING*monodirectional-printing", 78));
}

}  // namespace

void TestFoglioA4(Banco& banco) {
    const Bytes prompt = "Introdurre foglio A4 ";
    InviaSuLinea(banco, CmdSetUpSheet);
    if (!AttendiStazione(banco, prompt, 1)) return;
    StampaIntestazione(banco);
    InviaSuLinea(banco, CrLf + CmdFormFeed);

    if (!AttendiStazione(banco, prompt, 2)) return;
    InviaSuLinea(banco, Repeat(Lf, 10));
    InviaSuLinea(banco, CmdStandardLineSpacing + CrLf + Lf + CmdMonodirectionalOffAscii);
    StampaAllineamento(banco);
    StampaDiscendenti(banco);
    StampaTabulazione(banco);
    StampaPassi(banco);
    StampaCombinazioni(banco);
    // The last sample leaves underline and one-way printing on; both are switched off before the
    // sheet goes out.
    InviaSuLinea(banco, CmdMonodirectionalOff + CmdUnderlineOff + Cr + CmdFormFeed);
}

}  // namespace qvd8316
