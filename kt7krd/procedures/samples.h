// Texts and patterns that more than one layout prints.
#pragma once

#include "kt7krd/banco/banco.h"

namespace kt7krd {

// The longer samples continue these.
inline const Bytes kMixedSample =
    "ABCDEFGHIJKLMNOPQRSTUVXYZ01234567890abcdefghijklmopqrstuvxyz!\"#$%&'()_=~`@{[}";
inline const Bytes kCapitalsSample = "ABCDEFGHIJKLMOPQRSTUVXYZ0123456789!\"#$";

inline const Bytes kBarLine =
    "|                |           |         |        |      |     |    |   |  |  |";
// Rows of bars this close together touch, so that any sideways shift shows.
constexpr int kBarLineSpacing = 17;

// Two lines of H and I printed over one another, in either order.
void StampaSovrapposte(Banco& banco, int columns);

}  // namespace kt7krd
