// The printer tests, one to a file, in the order of the menu. Each finds the link open.
//
// What they print is judged by eye against how it has always looked, so the misspellings, the
// incomplete alphabets and the order of CR and LF are all meant.
#pragma once

#include "qvd8316/banco/banco.h"

namespace qvd8316 {

void TestFoglioA4(Banco& banco);
void TestCartoncino(Banco& banco);
void TestLibretto(Banco& banco);
void TestScritturaMagnetica(Banco& banco);
// Expects the passbook that TestScritturaMagnetica wrote.
void TestLetturaMagnetica(Banco& banco);
void TestLibrettiCampione(Banco& banco);
// In a full run the form also carries the results of the readings.
void TestMulticopia(Banco& banco, bool ProvaCompleta);
// Leaves the link closed when LPT1 fails.
void TestParallela(Banco& banco);

}  // namespace qvd8316
