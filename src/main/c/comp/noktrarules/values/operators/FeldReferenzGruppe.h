#pragma once

#include <optional>

#include "comp/noktrarules/values/identifier/IndexMaske.h"
#include "comp/noktrarules/values/operators/FeldListe.h"
#include "comp/noktrarules/values/operators/FeldReferenz.h"

namespace noktrarules_27_0 {

/// The fields of a container, walked row by row. The first identifier text is the driver: each of its rows in
/// turn takes the place of the leading positions of all the others.
class FeldReferenzGruppe {
public:
    /// An empty list throws `std::out_of_range`, a driver longer than a reference `std::runtime_error`.
    FeldReferenzGruppe(const FeldListe& texte, const IndexListe& zeile);

    /// The number of driver rows.
    std::int64_t anzahlZeilen() const { return treiber_.anzahl(); }

    /// Whether a reference is `nichtRelevantFuerTeilpruefung` in the current driver row.
    bool einerNichtRelevant(const RuntimeKontext& kontext) const;

    /// Cuts driver and references down to what the payload holds, and starts again. Borrows `kontext`.
    void begrenze(const RuntimeKontext& kontext, const IndexMaske& maske);

    /// Valid until the group moves on; none when it is exhausted.
    std::optional<IdentifierSicht> naechsteInstanz();

    /// The same as a copy; an identifier without name and indices when the group is exhausted.
    IdentifierImpl naechsterIdentifier();

    /// Skips the rest of the current driver row. False when that was the last.
    bool naechsteZeile();

private:
    /// How far the driver's last position may go, if the mask leaves it free: a line of the references that
    /// end there, a level of those that go on.
    std::optional<std::int32_t> obergrenzeDerLetzten(const RuntimeKontext& kontext,
                                                     const IndexMaske& maske) const;
    FeldReferenz fuerTreiberzeile(const ReferenzVorlage& vorlage) const;
    void ladeZeile();

    std::span<const ReferenzVorlage* const> referenzen_;
    KurzeIndexListe zeile_;
    IndexKombinationen treiber_;
    IndexKombinationsIterator treiberCursor_;  ///< Stands on the row being walked.

    // A reference is built, and narrowed with these, only when the walk reaches it: few ever are.
    const RuntimeKontext* kontext_ = nullptr;
    IndexMaske maske_;

    std::size_t position_ = 0;
    std::optional<IndexKombinationsIterator> cursor_;  ///< Over the reference at `position_`, once begun.
};

/// One group for each list of `text`, in which the lists are joined by ";".
std::vector<FeldReferenzGruppe> zerlegeGruppen(const IndexListe& zeile, std::string_view text);

}  // namespace noktrarules_27_0
