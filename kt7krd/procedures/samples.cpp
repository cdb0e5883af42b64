#include "kt7krd/procedures/samples.h"

#include "kt7krd/banco/chiamate/link.h"

namespace kt7krd {

void StampaSovrapposte(Banco& banco, int columns) {
    const Bytes h_row(columns, 'H');
    const Bytes i_row(columns, 'I');
    InviaConXonXoff(banco, h_row + Cr);
    InviaConXonXoff(banco, i_row + CrLf);
    InviaConXonXoff(banco, i_row + Cr);
    InviaConXonXoff(banco, h_row + CrLf + Lf);
}

}  // namespace kt7krd
