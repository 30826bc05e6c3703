#pragma once

#include "comp/noktrarules/meta/mapping/ZuordnungsWerte.h"

namespace noktrarules_27_0 {

class IQIValidator;
struct Zuordnungsgruppe;

/// How a mapping group applies to the values at hand.
struct Gruppenauswertung {
    /// Replaces the placeholder in the target identifiers.
    int platzhalterIndex = 0;

    /// For each variant that applies, by its position in the group, the repetitions it applies to.
    std::map<int, std::vector<int>> varianten;
};

/// What the rule set of a source data type contributes to the mapping.
class IQuelldatenartDefinition {
public:
    virtual ~IQuelldatenartDefinition() = default;

    virtual Gruppenauswertung bewerteGruppe(int schluessel, const WerteNachIdentifier& quellwerte,
                                            const WerteNachIdentifier& zielwerte) = 0;

    /// Appends the groups, which stay the definition's.
    virtual void getZuordnungsgruppen(std::vector<Zuordnungsgruppe*>& gruppen) = 0;

    /// Of the source data type; neither is null or the caller's to delete.
    virtual const IMetaDatenartVZApp* getMetaDaten() = 0;
    virtual IQIValidator* getValidator() = 0;
};

}  // namespace noktrarules_27_0
