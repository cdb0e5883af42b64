/*
 * Tests the journal printer, and returns at once when that option is absent. ProvaGiornale opens
 * the link, asks for paper, switches the journal on, prints the needle, alignment and character
 * sections in that order, and switches it off again. The sections share the printer's state, so
 * line spacing, pitch and width are put back before the next one begins. No reply is evaluated
 * here; the result is the paper itself.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/procedures/procedures.h"
#include "kt7krd/procedures/samples.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr int kColumns = 80;
constexpr int kDashColumns = 50;

void Stampa(Banco& banco, std::initializer_list<Bytes> sends) {
    for (const Bytes& send : sends) InviaConXonXoff(banco, send);
}

// The graphics stop at eight needles; the ninth draws the underscores.
void StampaProvaAghi(Banco& banco) {
    Bytes rising;
    // One byte is one column, so bit 0 gives 50 bytes of 0x01 and bit 7 ends with 50 of 0x80, 400
    // in total. Reversing the string therefore reverses the staircase.
    for (int bit = 0; bit < 8; ++bit) rising += Repeat(Chr({1 << bit}), kDashColumns);
    const Bytes falling(rising.rbegin(), rising.rend());
    // Fifty empty columns start the rising staircase further in, leaving room for the underscores
    // already printed at the left edge.
    Stampa(banco,
           {
               "PROVA AGHI " + CrLf,
               "    1      2       3       4        5       6        7       8       9" + CrLf,
               "________" + Cr,
               CmdGraphics8(Bytes(kDashColumns, '\0') + rising) + CrLf,
               "    9      8       7       6        5       4        3       2       1" + CrLf,
               CmdGraphics8(falling) + Cr,
               Blanks(67) + "________" + Lf + Lf,
           });
}

void StampaAllineamenti(Banco& banco) {
    Stampa(banco, {"ALLINEAMENTO VERTICALE" + Lf + Cr, CmdLineSpacing(kBarLineSpacing)});
    for (int row = 0; row < 4; ++row) Stampa(banco, {kBarLine + " ||" + CrLf});
    Stampa(banco, {CmdLineSpacing6, Lf + Lf + Cr});
    StampaSovrapposte(banco, kColumns);

    Stampa(banco, {"ALLINEAMENTO ORIZZONTALE" + CrLf});
    // The first pass puts underscores in the even columns and the second in the odd ones, 40 each,
    // so good alignment gives one unbroken line of 80.
    for (int row = 0; row < 3; ++row)
        Stampa(banco, {Repeat(" _", kColumns / 2) + Cr, Repeat("_ ", kColumns / 2) + CrLf});
    Stampa(banco, {CrLf});
}

void StampaCaratteri(Banco& banco) {
    const Bytes set_a = kMixedSample + "]\\|" + CrLf + Lf;
    const Bytes set_b = kCapitalsSample + "%" + CrLf + Lf;
    // Each title goes out before its mode command, and each sample is followed by the command that
    // ends the mode, so the titles stay in plain 10 per inch.
    Stampa(banco,
           {
               CmdPitch10 + CmdDraft + "STAMPA A 10  cpi DRAFT " + CrLf,
               set_a,
               "STAMPA A 12 cpi DRAFT" + CrLf + CmdPitch12,
               set_a,
               CmdPitch10 + "STAMPA CONDENSED DRAFT" + CrLf + CmdCondensedShort,
               set_a,
               CmdCondensedOff + CmdPitch10,
               "STAMPA IN DOPPIA LARGHEZZA 10 cpi DRAFT" + CrLf + CmdDoubleWidthOn,
               set_b + CmdDoubleWidthOff,
               "STAMPA IN DOPPIA LARGHEZZA 12 cpi DRAFT" + CrLf + CmdDoubleWidthOn + CmdPitch12,
               set_b + CmdDoubleWidthOff + CmdPitch10,
               "STAMPA IN DOPPIA LARGHEZZA CONDENSED DRAFT" + CrLf + CmdDoubleWidthOn +
                   CmdCondensedShort,
               set_b + CmdCondensedOff + CmdDoubleWidthOff,
           });
}

}  // namespace

void ProvaGiornale(Banco& banco) {
    if (!banco.Has(Option::kJournal)) return;
    const OpenLink link(banco);
    FreshMessageBox(banco.desktop, " POSIZIONA LA CARTA SUL GIORNALE " + CrLf +
                                       " QUANDO PRONTO PREMI 'ENTER/INVIO' ");
    ShowProgress(banco, "PROVA DEL GIORNALE IN CORSO");

    InviaComando(banco, CmdJournalOn);
    InviaConXonXoff(banco, CmdDoubleWidthOn + Blanks(11) + "COLLAUDO GIORNALE" + CmdDoubleWidthOff +
                               CrLf + Lf + Lf);
    StampaProvaAghi(banco);
    StampaAllineamenti(banco);
    StampaCaratteri(banco);
    InviaConXonXoff(banco, CmdDoubleWidthOn + Blanks(14) + "END OF TEST" + Cr + Repeat(Lf, 4) +
                               CmdDoubleWidthOff);
    InviaComando(banco, CmdJournalOff);
}

}  // namespace kt7krd
