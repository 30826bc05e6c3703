#pragma once

#include <optional>

#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"

namespace noktrarules_27_0 {

class IQuelldatenartDefinition;

// The keys of a source data type that fill its target. Pointers among the parameters are not const, and wrong
// parameters throw `std::runtime_error`.

/// "ZuordnungEinfuelldaten" with the source and the target values, each as `WerteNachZeiger`: per mapping
/// group, the entries that fill the target. A value that its field does not take throws.
std::vector<Zuordnungen> berechneZuordnungEinfuelldaten(IQuelldatenartDefinition& definition,
                                                        const std::vector<boost::any>& parameter);

/// "ZuordnungBenoetigteZielFelder" with the source's `IDaten*`, an `IErgebnis*` for the findings of its full
/// check and, optionally, an `ILogger*`: the target fields that the mapping must know, which stay the
/// definition's. The empty set after a value error, nothing when no group reads a value.
std::optional<PIIdentifierMenge> berechneBenoetigteZielFelder(IQuelldatenartDefinition& definition,
                                                              const std::vector<boost::any>& parameter);

}  // namespace noktrarules_27_0
