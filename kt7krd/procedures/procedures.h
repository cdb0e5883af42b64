// The printer tests, one to a file. Each opens and closes the link itself, and decides itself
// whether it applies to the printer at hand. Each may end in Abandoned or in a restart.
//
// What they print is judged by eye against how it has always looked, so the misspellings, the
// incomplete alphabets and the order of CR and LF are all meant.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

void ProvaFoglioA4(Banco& banco);
// Prints on the A4 sheet: it needs the link open and the panel shown.
void ProvaLogo(Banco& banco);
// The answer "A" to its question sets AbbandonoProva.
void ProvaStampaLibretto(Banco& banco);
void ProvaCartoncino(Banco& banco);
// Asks for the stitching, "V" or "H", when `Cucitura` is empty.
void ProvaMagneticaLibretto(Banco& banco, Bytes Cucitura);
void ProvaLibrettiCampione(Banco& banco);
void ProvaGiornale(Banco& banco);
void ProvaSprocket(Banco& banco);
void ProvaMarker(Banco& banco);
// In a complete run the form also carries the report.
void ProvaMulticopia(Banco& banco, bool ProvaCompleta);
void ProvaSkewJitter(Banco& banco);
// Returns only when LPT1 fails; otherwise the program restarts.
void ProvaParallela(Banco& banco);

}  // namespace kt7krd
