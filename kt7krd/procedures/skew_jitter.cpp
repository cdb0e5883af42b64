#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/banco/documents.h"
#include "kt7krd/banco/passbooks.h"
#include "kt7krd/procedures/procedures.h"

namespace kt7krd {

// The signal is judged outside this program, which only keeps the head reading.
void ProvaSkewJitter(Banco& banco) {
    constexpr int kCardWidthMm = 160;
    constexpr int kReads = 6;

    banco.Messag.ShowEmpty();
    if (banco.HasStripeUnit()) {
        const OpenLink link(banco);
        AlignPassbook(banco, kCardWidthMm);
        AttendiDocumento(banco,
                         "POSIZIONA IL CARTONCINO MAGNETICO " + CrLf + "(Taratura magnetica)");
        SetUpStripe(banco);
        for (int read = 0; read < kReads; ++read) ReadStripe(banco);
        EndPassbookWork(banco);
    }
    banco.Messag.Unload();
}

}  // namespace kt7krd
