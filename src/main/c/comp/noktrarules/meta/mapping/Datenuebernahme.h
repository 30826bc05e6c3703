#pragma once

#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"

namespace noktrarules_27_0 {

class MetaDatenartVZApp;

// The keys that take the values of an earlier data set over. Pointers among the parameters are not const, and
// wrong parameters throw `std::runtime_error`.

/// "DatenuebernahmeInnerhalbVonVZ" with an `IDaten*`, an `IDefdatenSteuernummer*` and a `WerteNachZeiger*`:
/// one list of one entry per value that fits the data type. The others go into the map, under the data set's
/// own identifiers.
std::vector<Zuordnungen> berechneDatenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                                               const std::vector<boost::any>& parameter);

/// "EinfuelldatenAusVorjahr": the same, with a further `WerteNachZeiger*` in second place that is not read.
std::vector<Zuordnungen> berechneEinfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                                         const std::vector<boost::any>& parameter);

}  // namespace noktrarules_27_0
