/*
 * Answers questions about which of the listed fields hold values, as a three-valued verdict. Most
 * checks walk the field instances with FeldDurchlauf, which is given a function that picks the
 * rows, and return at the first instance that settles the matter. Two of them build on others:
 * genauEinWert combines two walks, and werteFuer turns the result of keineWerteFuer round. Those
 * last two look up a field name in the context instead of walking instances. No method here
 * changes the controller.
 */
#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"

namespace noktrarules_27_0 {

namespace {

// The cut is taken from the reference as it came in; only then is the reference narrowed to the
// combinations of the context.
Zuschnitt belegteZeilen(FeldReferenz& referenz, const RuntimeController& controller) {
    const Zuschnitt zuschnitt = vorhandeneZeilen(referenz, controller);
    referenz.begrenzeAufKombinationen(*controller.getRuntimeKontext());
    return zuschnitt;
}

// A list with just one index sorts before longer lists that begin with it, so lower_bound lands on
// the first list starting with that index, if there is one. Looking for 3 among {2, 9} and {3, 1}
// finds {3, 1}; looking for 1 finds {2, 9}, which the comparison of front() rejects.
bool beginntEineMit(const std::set<IndexListe>& listen, std::int32_t index) {
    const auto erste = listen.lower_bound({index});
    return erste != listen.end() && erste->front() == index;
}

}  // namespace

// With no instance to look at, the answer is FALSCH.
Bedingungswert RuntimeController::istEinFeldLeer(const IndexListe& zeile, const FeldListe& felder) const {
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, alleZeilen)) {
        if (!instanz.hatWert()) {
            return WAHR;
        }
    }
    return FALSCH;
}

Bedingungswert RuntimeController::keinFeldLeer(const IndexListe& zeile, const FeldListe& felder) const {
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, alleZeilen)) {
        if (instanz.istLeer()) {
            return UNSICHER;
        }
    }
    return WAHR;
}

// All filled, all empty and no instance at all give WAHR. Only a mixture is UNSICHER, and it is
// known as soon as both flags are set.
Bedingungswert RuntimeController::gemeinsamAngegeben(const IndexListe& zeile, const FeldListe& felder) const {
    bool einesGefuellt = false;
    bool einesLeer = false;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, alleZeilen)) {
        einesGefuellt |= instanz.hatWert();
        einesLeer |= instanz.istLeer();
        if (einesGefuellt && einesLeer) {
            return UNSICHER;
        }
    }
    return WAHR;
}

Bedingungswert RuntimeController::wertVorhanden(const IndexListe& zeile, const FeldListe& felder) const {
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, vorhandeneZeilenNachMaske)) {
        if (!instanz.istLeer()) {
            return WAHR;
        }
    }
    return UNSICHER;
}

// Unlike wertVorhanden, this asks hatWert() and walks the rows chosen by belegteZeilen, so the two
// are not exact opposites.
Bedingungswert RuntimeController::keinWertVorhanden(const IndexListe& zeile, const FeldListe& felder) const {
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, belegteZeilen)) {
        if (instanz.hatWert()) {
            return FALSCH;
        }
    }
    return WAHR;
}

Bedingungswert RuntimeController::hoechstensEinWert(const IndexListe& zeile, const FeldListe& felder) const {
    int werte = 0;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, vorhandeneZeilen)) {
        // The counter moves only for instances with a value, because && skips the increment
        // otherwise. The second value ends the walk.
        if (instanz.hatWert() && ++werte > 1) {
            return FALSCH;
        }
    }
    return WAHR;
}

Bedingungswert RuntimeController::genauEinWert(const IndexListe& zeile, const FeldListe& felder) const {
    // No value gives UNSICHER and two values give FALSCH. The two walks choose their rows by
    // different functions.
    return wertVorhanden(zeile, felder) == WAHR ? hoechstensEinWert(zeile, felder) : UNSICHER;
}

Bedingungswert RuntimeController::keineWerteFuer(std::string_view name, std::int32_t index,
                                                 std::int32_t usbIndex) const {
    if (const RuntimeKontext::BelegteZeilen* zeilen = kontext_->findeFeldWerte(name)) {
        for (const auto& [usb, listen] : *zeilen) {
            // kBeliebigerIndex switches off the test it stands in. If both are switched off, one
            // entry for the name is enough for FALSCH.
            if ((usbIndex == kBeliebigerIndex || usbIndex == usb) &&
                (index == kBeliebigerIndex || beginntEineMit(listen, index))) {
                return FALSCH;
            }
        }
    }
    return WAHR;
}

Bedingungswert RuntimeController::werteFuer(std::string_view name, std::int32_t index,
                                            std::int32_t usbIndex) const {
    return indexMaske_.isAktiv() || keineWerteFuer(name, index, usbIndex) != WAHR ? WAHR : UNSICHER;
}

}  // namespace noktrarules_27_0
