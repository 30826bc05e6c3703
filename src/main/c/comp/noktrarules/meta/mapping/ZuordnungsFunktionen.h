#pragma once

#include <optional>

#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"

namespace noktrarules_27_0 {

class IQuelldatenartDefinition;
class MetaDatenartVZApp;

// The keys of a data type that carry values from one data set into another. Pointers among the parameters
// are not const, and wrong parameters throw `std::runtime_error`.

/// "ZuordnungEinfuelldaten" with the source and the target values, each as `WerteNachZeiger`: per mapping
/// group, the entries that fill the target. A value that its field does not take throws.
std::vector<Zuordnungen> berechneZuordnungEinfuelldaten(IQuelldatenartDefinition& definition,
                                                        const std::vector<boost::any>& parameter);

/// "ZuordnungBenoetigteZielFelder" with the source's `IDaten*`, an `IErgebnis*` for the findings of its full
/// check and, optionally, an `ILogger*`: the target fields that the mapping must know, which stay the
/// definition's. The empty set after a value error, nothing when no group reads a value.
std::optional<PIIdentifierMenge> berechneBenoetigteZielFelder(IQuelldatenartDefinition& definition,
                                                              const std::vector<boost::any>& parameter);

/// "DatenuebernahmeInnerhalbVonVZ" with an `IDaten*`, an `IDefdatenSteuernummer*` and a `WerteNachZeiger*`:
/// one list of one entry per value that fits the data type. The others go into the map, under the data set's
/// own identifiers.
std::vector<Zuordnungen> berechneDatenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                                               const std::vector<boost::any>& parameter);

/// "EinfuelldatenAusVorjahr": the same, with a further `WerteNachZeiger*` in second place that is not read.
std::vector<Zuordnungen> berechneEinfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                                         const std::vector<boost::any>& parameter);

/// The entries as a key answers them: a `std::vector<std::vector<const IMetaZuordnung*>>` that the caller
/// owns.
boost::any uebergib(std::vector<Zuordnungen> zuordnungen);

}  // namespace noktrarules_27_0
