#pragma once

#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"
#include "comp/noktrarules/meta/mapping/Zuordnungsgruppe.h"

namespace noktrarules_27_0 {

/// The entries for the records of one group, by ascending group id; repetitions without any value are left
/// out. A value that its target does not take, and a broken description, throw `std::runtime_error`.
Zuordnungen verarbeiteDatensaetze(std::vector<Zuordnungsdatensatz> datensaetze,
                                  const WerteNachIdentifier& quellwerte);

}  // namespace noktrarules_27_0
