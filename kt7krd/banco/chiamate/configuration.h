// What the printer under test can do. It comes from the operator's choice and the command line
// alone: the printer is not asked.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

// Sets Configurazione and NomeStampante, and the title of the test list.
void AnalizzaConfigurazione(Banco& banco, const platform::OptionGroup& OptTipoPrinter,
                            platform::Label& TitoloProve);

// 29 characters "0" or "1". Position k, counted from 1, offers test k, except that test 02 is
// offered by position 3.
Bytes CreaMascheraTest(const Banco& banco);

}  // namespace kt7krd
