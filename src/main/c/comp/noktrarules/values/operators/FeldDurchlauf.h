#pragma once

#include <iterator>
#include <optional>

#include "comp/noktrarules/values/operators/FeldReferenz.h"
#include "comp/noktrarules/values/operators/RuntimeController.h"

namespace noktrarules_27_0 {

/// A field instance as an operator meets it.
struct Instanz {
    /// Looks the instance up in the run.
    static Instanz von(const IdentifierSicht& identifier, const RuntimeController& controller);
    static Instanz nichtRelevant(const IdentifierSicht& identifier);

    bool istRelevant() const { return status != kNichtRelevant; }
    bool istLeer() const { return status == kOhneWert; }
    bool hatWert() const { return status == kHatWert; }
    QIMRationalNumber zahl() const;

    IdentifierSicht identifier;
    WertStatus status;
    const std::string& wert;  ///< Empty unless `hatWert`.
};

/// What has become of a reference before its walk.
enum class Zuschnitt {
    Ganz,
    Gekuerzt,       ///< Rows that the payload does not have are cut off.
    NichtRelevant,  ///< The partial check cannot judge it, so none of its instances is relevant.
};

constexpr Zuschnitt gekuerztWenn(bool gekuerzt) {
    return gekuerzt ? Zuschnitt::Gekuerzt : Zuschnitt::Ganz;
}

/// How an operator narrows a reference. One that names a single fixed instance is walked without asking.
using Eingrenzung = Zuschnitt (*)(FeldReferenz& referenz, const RuntimeController& controller);

Zuschnitt alleZeilen(FeldReferenz& referenz, const RuntimeController& controller);
Zuschnitt ersteZeile(FeldReferenz& referenz, const RuntimeController& controller);
Zuschnitt vorhandeneZeilen(FeldReferenz& referenz, const RuntimeController& controller);
Zuschnitt vorhandeneZeilenNachMaske(FeldReferenz& referenz, const RuntimeController& controller);

/// The walk that all list operators share: the instances of each reference in turn, for one range-for loop.
/// It allocates nothing, and an instance is valid until the next.
class FeldDurchlauf {
public:
    class Iterator {
    public:
        explicit Iterator(FeldDurchlauf& durchlauf) : durchlauf_(durchlauf) {}

        Instanz operator*() const { return durchlauf_.aktuell(); }
        void operator++() { durchlauf_.weiter(); }
        bool operator==(std::default_sentinel_t) const { return durchlauf_.referenzen_.empty(); }

    private:
        FeldDurchlauf& durchlauf_;
    };

    /// Borrows the controller and the row.
    FeldDurchlauf(const RuntimeController& controller, IndexSicht zeile, const FeldListe& felder,
                  Eingrenzung eingrenzung);

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// Whether a reference reached so far has been cut.
    bool istGekuerzt() const { return gekuerzt_; }

private:
    Instanz aktuell() const;
    void weiter();
    void beginneReferenz();

    const RuntimeController& controller_;
    IndexSicht zeile_;
    std::span<const ReferenzVorlage* const> referenzen_;  ///< The current one and those to come.
    Eingrenzung eingrenzung_;
    std::optional<IndexKombinationsIterator> cursor_;  ///< None for a single fixed instance.
    Zuschnitt zuschnitt_ = Zuschnitt::Ganz;
    bool gekuerzt_ = false;
};

}  // namespace noktrarules_27_0
