/*
 * Derives the printer's options and name from the chosen button and the model, then turns them
 * into the mask of tests on offer. AnalizzaConfigurazione has to run first, since the mask reads
 * the Configurazione that it fills.
 */
#include "kt7krd/banco/chiamate/configuration.h"

namespace kt7krd {

void AnalizzaConfigurazione(Banco& banco, const platform::OptionGroup& OptTipoPrinter,
                            platform::Label& TitoloProve) {
    banco.Configurazione = Bytes(kOptionCount, '0');
    if (OptTipoPrinter[1].Selected())
        banco.Configurazione[static_cast<std::size_t>(Option::kStripeSecondKind) - 1] = '1';

    // A button must be selected by now, as the pointer is used unchecked.
    const Bytes type = OptTipoPrinter.selected()->caption.substr(0, 3);
    banco.NomeStampante = banco.IsDorn() ? "MIRALDA - DORN 736" : "KT 7" + type + " Halverk";
    TitoloProve.caption = banco.NomeStampante + " Collaudo Finale : Elenco Test";
}

// A printer other than the DORN 736, with no options set, gets "1" at positions 1, 2, 3 and 19.
Bytes CreaMascheraTest(const Banco& banco) {
    Bytes mask(29, '0');
    const auto offer = [&](bool when, std::initializer_list<int> positions) {
        for (int position : positions)
            if (when) mask[position - 1] = '1';
    };
    offer(true, {1, 2, 19});
    offer(!banco.IsDorn(), {3});
    offer(banco.IsDorn(), {11, 12});
    offer(banco.HasStripeUnit(), {4, 5, 21});
    offer(banco.Has(Option::kCharacterReading), {6});
    offer(banco.Has(Option::kJournal), {10});
    return mask;
}

}  // namespace kt7krd
