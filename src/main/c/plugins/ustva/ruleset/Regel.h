#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "comp/noktrarules/control/run/MainValidatorController.h"

namespace alvo_ustva_2015 {

namespace rules = noktrarules_27_0;

using Controller = rules::MainValidatorController;
using Zeile = rules::IndexListe;

/// What all rules have in common: announce the rule, evaluate its condition, and report when the condition
/// fails or cannot be evaluated. It keeps nothing of a run, so one object serves them all.
class Regel {
public:
    struct Kopf {
        std::string_view container;  ///< With the name it makes the rule's path.
        std::string_view name;
        std::string_view feld;  ///< The field that a finding is reported on.
        std::string_view nummer;
        std::string_view meldung;  ///< "$Feld$" stands for `feld`.
        std::int32_t art = rules::kFehlerRegel;
    };

    /// Whether the rule is satisfied in that index row.
    using Bedingung = std::function<bool(const Controller&, const Zeile&)>;

    Regel(const Kopf& kopf, Bedingung bedingung);

    /// A `std::runtime_error` becomes a finding of this rule; any other exception passes.
    void pruefe(Controller& ctx) const;

private:
    std::string pfad_;
    std::string feld_;
    std::string nummer_;
    std::string meldung_;
    std::int32_t art_;
    Zeile grenzen_;  ///< Lower and upper bounds alike: nothing repeats in this return.
    Bedingung bedingung_;
};

/// To a rule, uncertain is as good as violated.
inline bool gilt(rules::Bedingungswert wert) {
    return wert == rules::WAHR;
}

// The operands of the conditions, from the catalogue. Each field has one instance, outside any USB.

/// "Kz35@-2@1@1@1@1"
std::string referenz(std::string_view feld);

/// The references of all fields of these containers, joined by ",".
std::string feldliste(std::initializer_list<std::string_view> container);

/// For each container its own reference and then its field list, joined by ";".
std::string gruppenliste(std::initializer_list<std::string_view> container);

}  // namespace alvo_ustva_2015
