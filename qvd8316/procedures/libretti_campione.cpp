/*
 * Has the operator insert a sample passbook three times, reads its stripe and compares the reply
 * with the known samples. Each verdict goes to the screen and into EsitiCampione, from which
 * TestMulticopia prints it in a full run.
 */
#include "platform/text/numbers.h"
#include "qvd8316/banco/moduli.h"
#include "qvd8316/banco/screen.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

// Any of the three samples will do, at any insertion.
bool IsSample(BytesView reply) {
    // A sample is exactly 37 equal digits. A shorter, longer or empty reply is no match and shows
    // as KO.
    return reply == Repeat("1", 37) || reply == Repeat("2", 37) || reply == Repeat("3", 37);
}

}  // namespace

void TestLibrettiCampione(Banco& banco) {
    InviaSuLinea(banco, CmdSetUpStripe);
    for (int n = 1; n <= 3; ++n) {
        AttendiLibrettoMagnetico(
            banco, "Introduci il libretto campione da leggere ( lettura ISO ) e premi <ENTER> ");
        const Bytes reply = InviaSuLinea(banco, CmdStripeRead, ModoInvio::kCommandWithReply).reply;
        // Verdicts are stored from index 1, as TestMulticopia reads them.
        const bool good = banco.EsitiCampione[n] = IsSample(reply);
        ShowRow(banco, 20 + n,
                SignedDecimal(n) + " ^ Lettura libretto campione " + (good ? "OK" : "KO " + reply));
        InviaSuLinea(banco, CmdFormFeed);
    }
}

}  // namespace qvd8316
