/*
 * Prints the final-test form on A4 paper in three parts: a header with the descending needle
 * staircase, then alignment, overprint and spacing samples, then needle-switch samples and the
 * last lines. ProvaFoglioA4 holds the link open throughout, collects the header answers before
 * resetting the printer, and calls the section functions in page order. Between parts CambiaFoglio
 * changes the sheet when ModoProva is zero; otherwise printing goes on down the same sheet. Pitch,
 * width and condensed settings live in the printer, so a section depends on the state the one
 * before it left.
 */
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/procedures/procedures.h"
#include "kt7krd/procedures/samples.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr std::size_t kLongestMatricola = 15;
constexpr int kNeedles = 24;
constexpr int kDashColumns = 19;
constexpr int kBarRows = 5;

// Forty characters repeated four times give 160, enough for the cuts of 130 and 65 made below.
const Bytes kCondensedSample = Repeat("ABCDEFGHIJKLMOPQRSTUWVXYZ0123456789!\"#$%", 4);

struct Intestazione {
    Bytes DataCollaudo;
    Bytes Operatore;
};

Bytes DataDiOggi(Banco& banco) {
    const auto today = banco.pc.host().Today();
    // Adding 100 and dropping the first digit keeps the leading zero: 7 becomes 107, then "07".
    const auto two_digits = [](unsigned number) { return std::to_string(100 + number).substr(1); };
    return two_digits(unsigned{today.day()}) + "-" + two_digits(unsigned{today.month()}) + "-" +
           std::to_string(int{today.year()});
}

Intestazione ChiediIntestazione(Banco& banco) {
    const auto ask = [&](BytesView prompt, BytesView title, BytesView offered = "") {
        return UpperCase(InputBox(banco.desktop, prompt, title, offered));
    };
    Intestazione answers;
    answers.DataCollaudo = ask("Data :", "SELEZIONE DATA COLLAUDO", DataDiOggi(banco));
    // Sixteen characters or more bring the question back; an empty answer passes. The result goes
    // into the shared Banco because the multicopy report prints it too.
    do {
        banco.Matricola = ask("Matricola :", "SELEZIONE MATRICOLA STAMPANTE");
    } while (banco.Matricola.size() > kLongestMatricola);
    answers.Operatore = ask("Operatore :", "NOME OPERATORE");
    return answers;
}

void ChiediFoglio(Banco& banco) {
    AttendiDocumento(banco, " POSIZIONA IL FOGLIO A4 " + LatoInserimento(banco));
}

void AnnunciaStampa(Banco& banco) {
    ShowProgress(banco, " Stampa su foglio A4 in corso ");
}

void CambiaFoglio(Banco& banco) {
    // With ModoProva set, the next part follows on the sheet already in the printer, with no form
    // feed and no prompt.
    if (banco.ModoProva != 0) return;
    InviaConXonXoff(banco, CmdFormFeed);
    ChiediFoglio(banco);
    AnnunciaStampa(banco);
}

void ControllaTastoStop(Banco& banco) {
    banco.Messag.LabMess.caption = " PREMI TASTO STOP (LOCAL) ";
    // Sent once, ahead of both waits. The second caption is set after the wait for kInLocal, so
    // the operator is told to leave local only once the printer has entered it.
    InviaComando(banco, CmdLocalKeyReports);
    AwaitReport(banco, Report::kInLocal);
    banco.Messag.LabMess.caption = " PREMI TASTO STOP (TOGLI IL LOCAL) ";
    AwaitReport(banco, Report::kOutOfLocal);
}

// Goes to `line` where the printer can, and else leaves a blank line.
void NuovaSezione(Banco& banco, int line) {
    if (banco.AbsolutePositioning())
        PosizionaRiga(banco, line);
    else
        InviaConXonXoff(banco, Lf + Lf);
}

Bytes Titolo(const Banco& banco) {
    if (banco.IsQvd8520()) return "CORVINDA KT7 VR4180 QVD 8520 FINAL TEST";
    if (banco.IsDorn()) return Lf + "MIRALDA DORN 736 - FINAL TEST";
    return "CORVINDA " + banco.NomeStampante + " - FINAL TEST";
}

void StampaIntestazione(Banco& banco, const Intestazione& answers) {
    // This reset comes after the margin on purpose: the sheet must look as it always has.
    InviaComando(banco, CmdReset + CmdPitch10);
    InviaComando(banco, CmdLineSpacing6);
    InviaComando(banco, CmdDoubleWidthOn + Cr);
    InviaConXonXoff(banco, Titolo(banco) + CrLf + Lf);
    InviaConXonXoff(banco, "SERIAL NUMBER : " + banco.Matricola + CrLf + Lf);
    InviaConXonXoff(banco, "DATA          : " + answers.DataCollaudo + CrLf + Lf);
    InviaConXonXoff(banco, "OPERATORE     : " + answers.Operatore + CrLf + Lf + Lf);
    InviaConXonXoff(banco, CmdDoubleWidthOff + Cr);
}

// Each needle draws one short dash, so a dead needle shows as a missing step.
void StampaGradino(Banco& banco, int needle) {
    InviaComando(banco, CmdGraphics24(Repeat(NeedleColumn(needle), kDashColumns)));
}

void StampaScalaDiscendente(Banco& banco) {
    if (!banco.IsDorn()) InviaComando(banco, CmdBoldOn);
    InviaConXonXoff(banco, "PROVA AGHI " + CmdBoldOff + CrLf);
    InviaConXonXoff(
        banco,
        "1   2  3  4   5  6  7   8  9  10 11 12 13 14 15  16 17  18 19 20 21 22 23 24" + CrLf);
    // No carriage return comes between needles, so the 24 dashes of 19 columns run on side by
    // side, 456 columns in total.
    for (int needle = 1; needle <= kNeedles; ++needle) StampaGradino(banco, needle);
    InviaConXonXoff(banco, CrLf);
}

void StampaScalaAscendente(Banco& banco) {
    InviaConXonXoff(
        banco,
        "24  23 22 21 20 19 18  17 16 15 14 13 12  11 10  9  8  7   6  5  4  3   2  1" + CrLf);
    for (int needle = kNeedles; needle >= 1; --needle) StampaGradino(banco, needle);
    InviaConXonXoff(banco, CrLf + Lf);
}

void StampaAllineamentoVerticale(Banco& banco) {
    InviaConXonXoff(banco, "VERTICAL ALIGNMENT  BIDIREZ. (ERROR MAX 0.3 mm)" + CrLf);
    InviaConXonXoff(banco, CmdLineSpacing(kBarLineSpacing));
    for (int row = 0; row < kBarRows; ++row) InviaConXonXoff(banco, kBarLine + CrLf);
    InviaConXonXoff(banco, CmdLineSpacing6);

    NuovaSezione(banco, 24);
    InviaConXonXoff(banco, "VERTICAL ALIGNMENT  MONODIREZ. (ERROR MAX 0.2 mm" + Cr);
    // The title is 48 characters long and ends with a bare carriage return, so 48 blanks put the
    // bracket in column 49 on a second pass over the line.
    InviaConXonXoff(banco, Blanks(48) + ")" + CrLf);
    InviaConXonXoff(banco, CmdLineSpacing(kBarLineSpacing));
    for (int row = 0; row < kBarRows; ++row) {
        InviaConXonXoff(banco, CmdUnidirectionalLine + "|" + Cr);
        // The blank stands in for the bar just printed on its own and keeps the rest of kBarLine
        // in its columns on the same line.
        InviaConXonXoff(banco, " " + kBarLine.substr(1) + CrLf);
    }
    InviaConXonXoff(banco, CmdLineSpacing6);
}

// The two pairs of marks on a line are reached from different directions, so they meet only when
// the paper moves as truly up as down.
void StampaAllineamentoOrizzontale(Banco& banco) {
    NuovaSezione(banco, 29);
    if (!banco.AbsolutePositioning()) {
        InviaConXonXoff(banco, "HORIZONTAL ALIGNMENT" + CrLf);
        return;
    }
    InviaConXonXoff(banco, "HORIZONTAL ALIGNMENT" + Cr);
    const auto mark = [&](int indent, std::initializer_list<int> lines) {
        for (int line : lines) {
            PosizionaRiga(banco, line);
            // The bare carriage return leaves all paper movement to PosizionaRiga. With indent 0
            // the second dash covers columns 31 to 40, and with indent 38 the first covers 39 to
            // 48, so the two sets overlap by two columns.
            InviaConXonXoff(banco, Blanks(indent) + "__________" + Blanks(20) + "__________" + Cr);
        }
    };
    mark(0, {30, 35, 31, 34, 32, 33});
    mark(38, {35, 30, 34, 31, 33, 32});
    PosizionaRiga(banco, 37);
}

// One line each at 10, 12 and 17.1 characters per inch.
void StampaTrePassi(Banco& banco, const Bytes& at_10, const Bytes& at_12, const Bytes& condensed) {
    // The caller must already have set 10 per inch. Condensed is still on at the end, and whoever
    // prints next has to turn it off.
    InviaConXonXoff(banco, at_10 + CrLf);
    InviaConXonXoff(banco, CmdPitch12);
    InviaConXonXoff(banco, at_12 + CrLf);
    InviaConXonXoff(banco, CmdPitch10 + CmdCondensed);
    InviaConXonXoff(banco, condensed + CrLf);
}

void StampaCampioniNormali(Banco& banco) {
    StampaTrePassi(banco, kMixedSample, kMixedSample + "]\\|ABCDEFGHIJKL",
                   kCondensedSample.substr(0, 130));
}

void StampaCampioniDoppi(Banco& banco) {
    InviaConXonXoff(banco, CmdCondensedOff + CmdPitch10 + CmdDoubleWidthOn);
    // A double-width character takes the room of two, so 65 condensed ones fill the same width as
    // the 130 in the normal sample.
    StampaTrePassi(banco, kCapitalsSample, kCapitalsSample + "%ABCDEFG",
                   kCondensedSample.substr(0, 65));
    InviaConXonXoff(banco, CmdDoubleWidthOff + CmdCondensedOff + CmdPitch10);
}

void StampaSpaziatura(Banco& banco) {
    InviaConXonXoff(banco, "HORIZONTAL SPACING" + CrLf);
    InviaConXonXoff(banco, CmdDraft);
    StampaCampioniNormali(banco);
    StampaCampioniDoppi(banco);
    InviaComando(banco, CmdLetterQuality);
    StampaCampioniNormali(banco);
    InviaConXonXoff(banco, CmdCondensedOff + CmdPitch10);
}

void StampaBarcode(Banco& banco) {
    // Each code gets its own margin and setup. The margin goes back to 0 after the loop, or later
    // lines would start at 45.
    for (const auto& [margin, settings] : {std::pair{5, "05050111"}, {45, "05020111"}}) {
        InviaComando(banco, CmdLeftMargin(margin));
        InviaComando(banco, Lf + CmdBarcodeSetup(settings));
        InviaComando(banco, CmdBarcodePrint("1234567890"));
    }
    InviaComando(banco, CmdLeftMargin(0));
}

void StampaCambioAghi(Banco& banco) {
    InviaConXonXoff(banco, "PRINT WITH NEEDLES-SWITCH" + CrLf);
    InviaConXonXoff(banco, CmdDraft);
    StampaCampioniDoppi(banco);
    InviaComando(banco, CmdLetterQuality);
    StampaCampioniNormali(banco);
    StampaCampioniDoppi(banco);
    InviaComando(banco, CmdDraft);
}

void StampaUltimeRighe(Banco& banco) {
    InviaConXonXoff(banco, "LAST LINE PRINTING" + Cr);
    for (int row = 1; row <= 5; ++row) {
        // With line feeds the fifth row is printed over the fourth, as it always has been.
        if (banco.AbsolutePositioning())
            PosizionaRiga(banco, 62 + row);
        else if (row < 5)
            InviaConXonXoff(banco, Lf);
        InviaConXonXoff(banco, "HHHHHHHHH" + Blanks(58) + "HHHHHHHHH" + Cr);
    }
}

void EspelliFoglio(Banco& banco) {
    if (!banco.AbsolutePositioning()) {
        InviaComando(banco, CmdFormFeed);
        return;
    }
    // On these printers the operator ejects the sheet by key, and the test waits for the kEjected
    // report instead of sending a form feed.
    banco.Messag.LabMess.caption = " PREMI  <<EJECT>>  PER ESPELLERE IL FOGLIO ";
    AwaitReport(banco, Report::kEjected);
}

}  // namespace

void ProvaFoglioA4(Banco& banco) {
    const OpenLink link(banco);
    const Intestazione answers = ChiediIntestazione(banco);
    banco.Messag.ShowEmpty();
    InviaComando(banco, CmdReset);
    // Whatever the printer answers to the reset is read and dropped here, so that it is not taken
    // for the answer to a later command.
    LeggiRisposta(banco, kQuietTime);
    AlignDocument(banco, 10);

    ChiediFoglio(banco);
    if (banco.AbsolutePositioning()) ControllaTastoStop(banco);
    AnnunciaStampa(banco);
    StampaIntestazione(banco, answers);
    StampaScalaDiscendente(banco);

    CambiaFoglio(banco);
    PosizionaRiga(banco, 15);
    StampaScalaAscendente(banco);
    StampaAllineamentoVerticale(banco);
    StampaAllineamentoOrizzontale(banco);
    StampaSovrapposte(banco, 78);
    StampaSpaziatura(banco);
    if (banco.IsDorn()) StampaBarcode(banco);
    InviaComando(banco, CmdDraft);

    CambiaFoglio(banco);
    PosizionaRiga(banco, 50);
    StampaCambioAghi(banco);
    NuovaSezione(banco, 61);
    if (banco.IsDorn()) {
        ProvaLogo(banco);
        InviaComando(banco, CmdLineSpacing6);
    }
    StampaUltimeRighe(banco);

    EspelliFoglio(banco);
    banco.Messag.Unload();
    InviaComando(banco, CmdLeftMargin(0));
}

}  // namespace kt7krd
