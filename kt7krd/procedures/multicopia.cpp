#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/text/numbers.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr int kOcrB = 5;

const Bytes kWritesDone = "         - Numero di scritture eseguite : ";
const Bytes kWritesFailed = "         - Numero di scritture errate   : ";
const Bytes kReadsDone = "         - Numero di letture   eseguite : ";
const Bytes kReadsFailed = "         - Numero di letture   errate   : ";

// A test that tried nothing has proved nothing, and must not be certified.
Bytes Verdetto(int attempts, int errors) {
    // Errors are looked at first. For the samples `attempts` counts good reads only, so three
    // failures arrive as 0 and 3 and still give KO.
    if (errors > 0) return "KO";
    return attempts > 0 ? "OK" : "NON ESEGUITO";
}

void StampaBlocco(Banco& banco) {
    const Bytes dashes = " " + Repeat("-", 77);
    InviaComando(banco, dashes + CrLf);
    InviaComando(
        banco,
        " ABCDEFGHILMNOPQRSTUVWXYZ1234567890!#$%&'()_=-~^:*@{[}]?<>,.;ABCDEFGHILMNOPQRS" + CrLf);
    InviaComando(banco, dashes + Cr);
}

void StampaLetture(Banco& banco, int done, int failed, const Bytes& ending) {
    InviaComando(banco, kReadsDone + SignedDecimal(done) + CrLf);
    InviaComando(banco, kReadsFailed + SignedDecimal(failed) + ending);
}

// Each section below returns what it adds to the line counter.

int StampaCaratteriEspansi(Banco& banco) {
    InviaComando(banco, Lf + Lf + Lf);
    int lines = 3;
    for (int height = 1; height <= 4; ++height) {
        Bytes line = CmdExpansion(1, 1) + "  Altezza" + SignedDecimal(height) + " Larghezza ";
        for (int width = 1; width <= 4; ++width)
            line += CmdExpansion(width, height) + SignedDecimal(width) + " ";
        // Taller characters need more paper: the rows advance 2, 3, 4 and 5 lines, which with the
        // 3 above makes 17.
        InviaComando(banco, line + Repeat(Lf, height + 1));
        lines += height + 1;
    }
    InviaComando(banco, CmdExpansion(1, 1));
    return lines;
}

int StampaOcrB(Banco& banco) {
    const Bytes digits = " 01234567890123456789";
    InviaComando(banco, Lf + Lf + Lf);
    InviaConXonXoff(banco, CmdLetterQualityBinary + CmdTypeface(kOcrB));
    InviaComando(banco, CmdCharVariant(0) + digits + Lf + Lf);
    InviaComando(banco, CmdCharVariant(1) + digits + Lf + Lf + Lf);
    // Variant and quality are put back for the text that follows.
    InviaComando(banco, CmdCharVariant(0));
    InviaConXonXoff(banco, CmdDraft);
    return 8;
}

int StampaEsitoMarker(Banco& banco) {
    const Bytes verdict = banco.EsitiProve[kMarkerResult] ? "OK" : "KO";
    InviaComando(banco, "   - Test Lettura marker : " + verdict + CrLf);
    return 1;
}

int StampaEsitiLibretti(Banco& banco) {
    InviaComando(banco, Lf + Lf + Lf);
    InviaComando(banco, "   SERIAL NUMBER : " + banco.Matricola + CrLf);
    InviaComando(banco, "   - Test console : OK " + CrLf + Lf + Lf);

    // Writes and reads are judged together, so one error in either makes the whole stripe test KO.
    const Bytes stripe = Verdetto(banco.ScrittureEseguite + banco.LettureEseguite,
                                  banco.ScrittureErrate + banco.LettureErrate);
    InviaComando(banco, "   - Test Libretto magnetico : " + stripe + CrLf);
    InviaComando(banco, kWritesDone + SignedDecimal(banco.ScrittureEseguite) + CrLf);
    InviaComando(banco, kWritesFailed + SignedDecimal(banco.ScrittureErrate) + CrLf + Lf);
    StampaLetture(banco, banco.LettureEseguite, banco.LettureErrate, CrLf + Lf);

    const Bytes samples = Verdetto(banco.CampioniLetti, banco.CampioniErrati);
    InviaComando(banco, "   - Test Libretti campioni  : " + samples + CrLf);
    StampaLetture(banco, banco.CampioniLetti, banco.CampioniErrati, Cr);
    // Sixteen line feeds are sent above; the last line ends in a carriage return without one.
    return 16;
}

int StampaEsitiAssegni(Banco& banco) {
    const auto report = [&](const Bytes& font, int done, int failed, const Bytes& ending) {
        InviaComando(banco,
                     "   - Test Letture magn. " + font + " : " + Verdetto(done, failed) + CrLf);
        StampaLetture(banco, done, failed, ending);
    };
    InviaComando(banco, Lf + Lf + Lf);
    report("CMC7", banco.LettureCmc7, banco.LettureErrateCmc7, CrLf + Lf);
    report("E13B", banco.LettureE13b, banco.LettureErrateE13b, Cr);
    return 7;
}

}  // namespace

// The line counter does not always match the line feeds sent. Its steps are part of the layout:
// they decide where the blocks stand on printers that are moved with line feeds.
void ProvaMulticopia(Banco& banco, bool ProvaCompleta) {
    banco.Messag.ShowEmpty();
    const OpenLink link(banco);
    InviaComando(banco, CmdReset + CmdPitch10);
    AlignDocument(banco, 10);
    InviaConXonXoff(banco, CmdLineSpacing6);
    AttendiDocumento(banco, " POSIZIONA IL MULTICOPIA " + LatoInserimento(banco));
    ShowProgress(banco, " Stampa su MULTICOPIA in corso ");

    int counter = 0;
    const auto block_at = [&](int line) {
        // After the expanded samples the counter is 7 + 17 = 24, so on a printer moved by line
        // feeds the block at 34 needs 10 more.
        PosizionaRiga(banco, banco.AbsolutePositioning() ? line : line - counter);
        StampaBlocco(banco);
    };

    block_at(5);
    counter = 7;
    // Dorn prints its samples in either kind of run; other models use this space only for the
    // report of a complete run.
    if (banco.IsDorn())
        counter += StampaCaratteriEspansi(banco);
    else if (ProvaCompleta)
        counter += StampaEsitiLibretti(banco);

    block_at(34);
    counter = 37;
    if (banco.IsDorn()) {
        counter += StampaOcrB(banco);
        if (ProvaCompleta) counter += StampaEsitoMarker(banco);
    } else if (ProvaCompleta && banco.Has(Option::kCharacterReading)) {
        counter += StampaEsitiAssegni(banco);
    }

    block_at(63);
    InviaComando(banco, CmdLeftMargin(0));
    InviaComando(banco, CmdFormFeed);
}

}  // namespace kt7krd
