/*
 * Writes three patterns to a magnetic stripe, and in a separate test reads a stripe three times
 * and checks it. The two are tied by kPatterns: the read test expects the last pattern written.
 * The write test records no verdict of its own; a bad write shows up when the passbook is read.
 */
#include "platform/text/numbers.h"
#include "qvd8316/banco/moduli.h"
#include "qvd8316/banco/screen.h"
#include "qvd8316/procedures/procedures.h"

namespace qvd8316 {

using namespace platform;

namespace {

// The last one stays on the stripe, for the read test to find.
const std::array<Bytes, 3> kPatterns{
    "9876543210ABCE9876543210ABCE",
    "0123456789ABCE9876543210ABCE",
    "0123456789ABCE0123456789ABCE",
};

}  // namespace

void TestScritturaMagnetica(Banco& banco) {
    InviaSuLinea(banco, CmdSetUpStripe);
    AttendiLibrettoMagnetico(
        banco, "Introduci il libretto magnetico da scrivere ( scrittura ISO ) e premi <ENTER> ");
    // All three go to the same inserted passbook, each over the one before. Changing their order
    // changes what the read test must find.
    for (const Bytes& pattern : kPatterns)
        InviaSuLinea(banco, CmdStripeWrite(pattern), ModoInvio::kCommandWithReply);
    InviaSuLinea(banco, CmdFormFeed);
}

void TestLetturaMagnetica(Banco& banco) {
    InviaSuLinea(banco, CmdSetUpStripe);
    AttendiLibrettoMagnetico(
        banco, "Introduci il libretto magnetico da leggere ( lettura ISO ) e premi <ENTER> ");
    // The passbook stays in for all three reads and is ejected after the loop.
    for (int n = 1; n <= 3; ++n) {
        const Bytes reply = InviaSuLinea(banco, CmdStripeRead, ModoInvio::kCommandWithReply).reply;
        // Only a reply equal to the whole 28-character pattern is good. The verdict is kept for
        // the multicopy sheet, and the reply is shown either way, on rows 17 to 19.
        const bool good = banco.EsitiLettura[n] = reply == kPatterns.back();
        ShowRow(banco, 16 + n,
                SignedDecimal(n) + (good ? " Lettura ISO OK " : " Lettura ISO KO ") + reply);
    }
    InviaSuLinea(banco, CmdFormFeed);
}

}  // namespace qvd8316
