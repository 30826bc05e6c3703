/*
 * Checks field values against sets: whether one or all of them occur there, whether they are free
 * of duplicates, and whether two values begin alike. The sets come ready made from the caller or
 * are first collected from another field by sammleWerte, which gegenFeldwerte then hands to the
 * same checks. Besides WAHR and FALSCH some checks answer UNSICHER, when nothing matches yet but
 * an open entry, an empty field or a cut row could still bring a match. Empty values do not
 * violate a rule by themselves.
 */
#include <stdexcept>

#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::size_t kLaengeDesAnfangs = 4;

/// Values to compare those of a list with: as numbers if its first field is a number field, else as texts.
class Vergleichswerte {
public:
    // The first field decides for the whole list, so values of later fields are compared in the
    // same way. An empty list means texts; front() is reached only after the test for that.
    Vergleichswerte(const IMetaDataValidierung* meta, const FeldListe& felder, const WertMenge& werte = {})
        : alsZahlen_(!felder.getReferenzen().empty() &&
                     isZahlFeld(meta, felder.getReferenzen().front()->name)) {
        for (const std::string& wert : werte) {
            fuegeEin(wert);
        }
    }

    void fuegeEin(const std::string& wert) {
        if (!alsZahlen_) {
            texte_.insert(wert);
        } else if (const QIMRationalNumber zahl(wert); !zahl.isUngueltig()) {
            // An invalid number equals nothing, not even another one.
            zahlen_.insert(zahl);
        }
    }

    // Does not test wert for validity, but relies on fuegeEin having kept invalid numbers out of
    // the set.
    bool enthaelt(const std::string& wert) const {
        return alsZahlen_ ? zahlen_.contains(QIMRationalNumber(wert)) : texte_.contains(wert);
    }

private:
    // Fixed by the constructor, so that fuegeEin and enthaelt use the same set; the other one
    // stays empty.
    bool alsZahlen_;
    ZahlMenge zahlen_;
    WertMenge texte_;
};

/// Cuts only the first position that reaches beyond the payload, and never the last.
Zuschnitt zumSammeln(FeldReferenz& referenz, const RuntimeController& controller) {
    const RuntimeKontext& kontext = *controller.getRuntimeKontext();
    const IndexMaske& maske = controller.getIndexMaske();
    if (referenz.istUsbBereich() && !kontext.istFuerAlleUsbRelevant(referenz.getName(), maske)) {
        return Zuschnitt::NichtRelevant;
    }
    // Written with position + 1 because the count is unsigned: with 0 positions, subtracting 1
    // would wrap round to a huge limit.
    for (std::size_t position = 0; position + 1 < referenz.anzahlPositionen(); ++position) {
        // The mask is asked first, so a position it does not set keeps its upper limit.
        if (maske.istGesetzt(position) &&
            referenz.begrenzeObergrenze(position, kontext.getMaxIndex(position))) {
            return Zuschnitt::Gekuerzt;
        }
    }
    return Zuschnitt::Ganz;
}

// Collects the values of the second field and runs pruefe on them. Only the first name of
// zweiteListe is used, which in a std::set is the smallest. An empty set is refused, as begin()
// could not be dereferenced.
template <typename Pruefung>
Bedingungswert gegenFeldwerte(const RuntimeController& controller, const IndexListe& zeile,
                              const std::set<std::string>& zweiteListe, Pruefung pruefe) {
    if (zweiteListe.empty()) {
        throw std::runtime_error("Die Liste der Vergleichsfelder fehlt.");
    }
    WertMenge werte;
    bool unvollstaendig = false;
    // False means that an instance of the second field is irrelevant for the check; the rule then
    // counts as met.
    if (!controller.sammleWerte(zeile, *zweiteListe.begin(), werte, unvollstaendig)) {
        return WAHR;
    }
    const Bedingungswert ergebnis = pruefe(werte);
    // A value still missing from the set could turn FALSCH into WAHR, but could not undo a WAHR.
    // So only the other results are weakened to UNSICHER.
    return ergebnis != WAHR && unvollstaendig ? UNSICHER : ergebnis;
}

}  // namespace

// An entry that may still change does not count as a match even if it is equal now. For the value
// 5, a settled 5 gives WAHR, a 5 that may change gives UNSICHER, and a settled 3 alone gives
// FALSCH. An irrelevant entry gives WAHR, as does an empty field.
Bedingungswert RuntimeController::zahlInMenge(const IndexListe& zeile, std::string_view feld,
                                              const ZahlMenge& menge) const {
    const QIMString wert = getString(erzeugeIdentifier(zeile, feld));
    if (wert.getWert().empty()) {
        return WAHR;
    }
    const QIMRationalNumber zahl(wert);
    bool unsicher = false;
    for (const QIMRationalNumber& eintrag : menge) {
        if (eintrag.isNichtPruefungsrelevant() || (!eintrag.kannSichAendern() && eintrag == zahl)) {
            return WAHR;
        }
        unsicher |= eintrag.kannSichAendern();
    }
    return unsicher ? UNSICHER : FALSCH;
}

// Only a settled, relevant and equal entry breaks the rule. Unlike zahlInMenge it has no UNSICHER:
// an entry that may change is simply not held against the value.
Bedingungswert RuntimeController::zahlNichtInMenge(const IndexListe& zeile, std::string_view feld,
                                                   const ZahlMenge& menge) const {
    const QIMString wert = getString(erzeugeIdentifier(zeile, feld));
    const auto istSicherGleich = [zahl = QIMRationalNumber(wert)](const QIMRationalNumber& eintrag) {
        return eintrag == zahl && !eintrag.isNichtPruefungsrelevant() && !eintrag.kannSichAendern();
    };
    return wert.getWert().empty() || std::ranges::none_of(menge, istSicherGleich) ? WAHR : FALSCH;
}

Bedingungswert RuntimeController::textInMenge(const IndexListe& zeile, std::string_view feld,
                                              const TextMenge& menge) const {
    const QIMString wert = getString(erzeugeIdentifier(zeile, feld));
    // A direct hit decides before the states of the entries are looked at.
    if (wert.getWert().empty() || menge.contains(wert)) {
        return WAHR;
    }
    for (const QIMString& eintrag : menge) {
        if (eintrag.isNichtPruefungsrelevant()) {
            return WAHR;
        }
        if (eintrag.isOffen()) {
            return UNSICHER;
        }
    }
    return FALSCH;
}

Bedingungswert RuntimeController::textNichtInMenge(const IndexListe& zeile, std::string_view feld,
                                                   const TextMenge& menge) const {
    const QIMString wert = getString(erzeugeIdentifier(zeile, feld));
    return wert.getWert().empty() || !menge.contains(wert) ? WAHR : FALSCH;
}

// Looks each value up before adding it, so 7, 8, 7 fails at the third. Fields without a value are
// skipped and may repeat. In a number field two invalid numbers are no duplicates, since fuegeEin
// does not store them.
Bedingungswert RuntimeController::werteEindeutig(const IndexListe& zeile, const FeldListe& felder) const {
    Vergleichswerte bisherige(meta_, felder);
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, vorhandeneZeilen)) {
        if (instanz.hatWert()) {
            if (bisherige.enthaelt(instanz.wert)) {
                return FALSCH;
            }
            bisherige.fuegeEin(instanz.wert);
        }
    }
    return WAHR;
}

// Stops at the first hit; an irrelevant instance counts as one. Without a hit, an empty instance
// or a cut row leaves the answer UNSICHER, because the value sought could still turn up there.
Bedingungswert RuntimeController::einWertInMenge(const IndexListe& zeile, const FeldListe& felder,
                                                 const WertMenge& werte) const {
    const Vergleichswerte gesucht(meta_, felder, werte);
    bool einesLeer = false;
    FeldDurchlauf durchlauf(*this, zeile, felder, zumSammeln);
    for (const Instanz& instanz : durchlauf) {
        if (instanz.istLeer()) {
            einesLeer = true;
        } else if (!instanz.istRelevant() || gesucht.enthaelt(instanz.wert)) {
            return WAHR;
        }
    }
    return einesLeer || durchlauf.istGekuerzt() ? UNSICHER : FALSCH;
}

// Fails at the first value outside the set. Instances without a value are passed over, so a list
// with no values at all gives WAHR.
Bedingungswert RuntimeController::alleWerteInMenge(const IndexListe& zeile, const FeldListe& felder,
                                                   const WertMenge& werte) const {
    const Vergleichswerte erlaubt(meta_, felder, werte);
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, vorhandeneZeilen)) {
        if (instanz.hatWert() && !erlaubt.enthaelt(instanz.wert)) {
            return FALSCH;
        }
    }
    return WAHR;
}

Bedingungswert RuntimeController::einWertInFeldwerten(const IndexListe& zeile, const FeldListe& felder,
                                                      const std::set<std::string>& zweiteListe) const {
    // The lambda holds references to zeile and felder, which is enough because gegenFeldwerte
    // calls it before returning.
    return gegenFeldwerte(*this, zeile, zweiteListe,
                          [&](const WertMenge& werte) { return einWertInMenge(zeile, felder, werte); });
}

Bedingungswert RuntimeController::alleWerteInFeldwerten(const IndexListe& zeile, const FeldListe& felder,
                                                        const std::set<std::string>& zweiteListe) const {
    return gegenFeldwerte(*this, zeile, zweiteListe,
                          [&](const WertMenge& werte) { return alleWerteInMenge(zeile, felder, werte); });
}

// Adds to werte without clearing it. unvollstaendig, by contrast, is reset first and then reports
// empty instances and cuts. On false the collecting has stopped early, so werte may hold just a
// part and should not be evaluated.
bool RuntimeController::sammleWerte(const IndexListe& zeile, const FeldListe& felder, WertMenge& werte,
                                    bool& unvollstaendig) const {
    unvollstaendig = false;
    FeldDurchlauf durchlauf(*this, zeile, felder, zumSammeln);
    for (const Instanz& instanz : durchlauf) {
        unvollstaendig |= instanz.istLeer() || durchlauf.istGekuerzt();
        if (!instanz.istRelevant()) {
            return false;
        }
        if (instanz.hatWert()) {
            werte.insert(instanz.wert);
        }
    }
    return true;
}

// Keeps order and duplicates, unlike the set filled by sammleWerte; anfangGleich needs both
// because it goes by position.
std::vector<std::string> RuntimeController::sammleWerteTexte(const IndexListe& zeile,
                                                             const FeldListe& felder) const {
    std::vector<std::string> werte;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, ersteZeile)) {
        if (instanz.hatWert()) {
            werte.push_back(instanz.wert);
        }
    }
    return werte;
}

// Compares the second value found with the first four bytes of the first: 12345 and 1234 give
// WAHR, 12345 and 12 give FALSCH. A first value shorter than four is compared whole, because
// substr stops at the end. Since empty fields are left out, the two values need not come from the
// first two fields.
Bedingungswert RuntimeController::anfangGleich(const IndexListe& zeile, const FeldListe& felder) const {
    const std::vector<std::string> werte = sammleWerteTexte(zeile, felder);
    // The size test has to come first, as werte[0] and werte[1] exist only from two values on.
    return werte.size() < 2 || werte[1] == werte[0].substr(0, kLaengeDesAnfangs) ? WAHR : FALSCH;
}

}  // namespace noktrarules_27_0
