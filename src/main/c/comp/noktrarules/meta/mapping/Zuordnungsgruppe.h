#pragma once

#include <string_view>

#include "comp/noktrarules/format/transformation/KonvertierungsInformation.h"
#include "comp/noktrarules/meta/mapping/IQuelldatenartDefinition.h"

namespace noktrarules_27_0 {

/// Target fields that all get the same text.
struct Zielfeldbeschreibung {
    /// Ends an array.
    Zielfeldbeschreibung() = default;

    /// `zielIdentifier` as for `parseIdentifierListe`; the first index -1 of each is a placeholder.
    Zielfeldbeschreibung(std::string_view zielIdentifier, KonvertierungsInformation konvertierung,
                         bool konvertierungsFlag, bool fehlerIgnorieren);

    std::vector<IdentifierImpl> zielIdentifier;
    KonvertierungsInformation konvertierung;
    bool vorhanden = false;
    bool konvertierungsFlag = false;  ///< Holds over the flag in `konvertierung`.
    bool fehlerIgnorieren = false;    ///< A value that cannot be transformed gives the empty text.
};

/// Where the value of one source unit goes.
struct Zieleinheitsbeschreibung {
    /// The array ends with an element that is not `vorhanden`.
    Zieleinheitsbeschreibung(const Zielfeldbeschreibung* zielfelder, bool benutzerEntscheidet);

    std::vector<Zielfeldbeschreibung> zielfelder;
    bool benutzerEntscheidet;
};

/// How a source unit is mapped when its group applies to several repetitions.
enum Wiederholungsart : int {
    kNurErsteGruppe = 0,      ///< One entry, from the first repetition.
    kJedeGruppe = 1,          ///< One entry from each repetition.
    kFestInJederGruppe = 2,   ///< The unit does not repeat; every repetition gets an entry for it.
    kFestInErsterGruppe = 3,  ///< The unit does not repeat; the first repetition of all variants gets it.
    kSummeAllerGruppen = 4,   ///< One entry with the sum over the repetitions.
};

/// One variant of a group that applies.
struct Zuordnungsdatensatz {
    const Zuordnungsgruppe* gruppe;
    const std::vector<Zieleinheitsbeschreibung>* zieleinheiten;  ///< One per source unit.
    std::vector<int> gruppenIds;
    int platzhalterIndex;
};

/// Source fields that are mapped together, with the variants of where they may go.
struct Zuordnungsgruppe {
    /// `quelleinheiten` ends with a null entry; its texts and `benoetigteZielfelder` are as for
    /// `parseIdentifierListe`. Every variant and both lists need an entry per source unit, or this throws
    /// `std::runtime_error`.
    Zuordnungsgruppe(int schluessel, const char* const* quelleinheiten,
                     const Zieleinheitsbeschreibung* const* zielvarianten,
                     std::string_view benoetigteZielfelder, std::size_t anzahlVarianten,
                     std::size_t anzahlZieleinheiten, const IMetaDatenartVZApp* zielDatenart,
                     bool wertFuerJedeGruppe, std::vector<int> wiederholungsarten,
                     std::vector<int> indexPositionen);

    /// Whether a source unit has a field of one of these names.
    bool liestEinesVon(const std::set<std::string>& feldnamen) const;

    /// One record per variant that applies, in their order. They must not outlive the group.
    std::vector<Zuordnungsdatensatz> erzeugeDatensaetze(const WerteNachIdentifier& quellwerte,
                                                        const WerteNachIdentifier& zielwerte,
                                                        IQuelldatenartDefinition& definition) const;

    int schluessel;

    /// The fields of a unit make one value together.
    std::vector<std::vector<IdentifierImpl>> quelleinheiten;

    std::vector<std::vector<Zieleinheitsbeschreibung>> zielvarianten;

    /// The definition sets this before the group is used.
    const IMetaDatenartVZApp* quellDatenart = nullptr;

    const IMetaDatenartVZApp* zielDatenart;
    std::vector<IdentifierImpl> benoetigteZielfelder;

    /// Whether every entry of a `kFestInJederGruppe` unit carries the value, or only the very first.
    bool wertFuerJedeGruppe;

    /// Per source unit: its `Wiederholungsart`, and which of its indices counts the repetitions.
    std::vector<int> wiederholungsarten;
    std::vector<int> indexPositionen;
};

}  // namespace noktrarules_27_0
