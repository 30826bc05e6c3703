/*
 * Connects the runtime's field-by-field check to the rule runner. A checker adds the rule kind it
 * stands for to the field number and row it receives, and passes them to `pruefeRegelnDesFelds`;
 * it decides nothing itself.
 */
#pragma once

#include "plugins/ustva/ruleset/R_alvo_ustva_2015.h"

// The partial checkers, one for each rule kind. Each needs `setRegeln` before use and borrows the runner.

namespace alvo_ustva_2015 {

// The kind is a template argument, so it is fixed by the type and only the runner has to be set.
template <std::int32_t art>
class TVCheckEinerArt : public rules::ITeilValidierungChecker {
public:
    void setRegeln(R_alvo_ustva_2015* regeln) { regeln_ = regeln; }

    void pruefeFeld(rules::RuntimeController& controller, int interneFeldnummer,
                    const Zeile& indexMuster) override {
        regeln_->pruefeRegelnDesFelds(controller, art, interneFeldnummer, indexMuster);
    }

private:
    // Not owned. `pruefeFeld` dereferences it without a test.
    R_alvo_ustva_2015* regeln_ = nullptr;
};

using TVCheckFehler_alvo_ustva_2015 = TVCheckEinerArt<rules::kFehlerRegel>;
using TVCheckHinweis_alvo_ustva_2015 = TVCheckEinerArt<rules::kHinweisRegel>;

/// A field's errors first, then its hints.
class TVCheckAlle_alvo_ustva_2015 : public rules::ITeilValidierungChecker {
public:
    // Both parts need the runner, since either would otherwise keep its null pointer.
    void setRegeln(R_alvo_ustva_2015* regeln) {
        fehler_.setRegeln(regeln);
        hinweise_.setRegeln(regeln);
    }

    void pruefeFeld(rules::RuntimeController& controller, int interneFeldnummer,
                    const Zeile& indexMuster) override {
        // This order holds per field: a field's hints come before the errors of the next field.
        fehler_.pruefeFeld(controller, interneFeldnummer, indexMuster);
        hinweise_.pruefeFeld(controller, interneFeldnummer, indexMuster);
    }

private:
    TVCheckFehler_alvo_ustva_2015 fehler_;
    TVCheckHinweis_alvo_ustva_2015 hinweise_;
};

}  // namespace alvo_ustva_2015
