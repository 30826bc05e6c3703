#pragma once

#include "comp/noktrarules/control/api/FormalPruefungsKontext.h"

namespace noktrarules_27_0 {

/// Reports "stringZuKurz" or "stringZuLang" and answers as a format's `pruefe` does. A bound below 1 is none.
int pruefeTextlaenge(const FormalPruefungsKontext& kontext, int minLaenge, int maxLaenge);

}  // namespace noktrarules_27_0
