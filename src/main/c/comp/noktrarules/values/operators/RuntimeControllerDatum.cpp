/*
 * Turns field values, texts and numbers into dates, takes dates apart into year, quarter, month
 * and day, and works out differences and overlaps. For a field the path runs from getString
 * through datumAusWert, which deals with the empty value, to a reader that parses the text by its
 * format. A QIMDate holds a day number, with kNichtVorhanden for none, and two flags: whether it
 * may still change and whether it is irrelevant for the check. Parts given as numbers hand their
 * flags on to the date built from them.
 */
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/format/definition/FormatDefinitionDatumBereich.h"
#include "comp/noktrarules/format/display/DatumBereich.h"
#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/values/basic/DatumsDifferenz.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::int32_t kMonateImQuartal = 3;
constexpr std::int64_t kJahreImJahrhundert = 100;

// Both flags are false: the date will not change and is relevant, even when the day number is
// kNichtVorhanden.
QIMDate festesDatum(std::int32_t tagesnummer) {
    return {tagesnummer, false, false};
}

/// The date that `lies` makes of the instance's value, if it has one.
template <typename Leser>
QIMDate datumAusWert(const QIMString& wert, Leser lies) {
    // An empty value passes its own flags on, so a field that is still open gives a date that is
    // still open. For a filled one, lies alone decides on the flags.
    if (wert.getWert().empty()) {
        return {kNichtVorhanden, wert.isOffen(), wert.isNichtPruefungsrelevant()};
    }
    return lies(wert.getWert());
}

/// None for 0, and for a number that would be cut off on its way into the calendar.
std::optional<int> alsDatumsteil(std::int64_t zahl) {
    // Without the range test, 4294967297 would become 1 in a 32-bit int and pass for a valid part.
    return zahl != 0 && std::in_range<int>(zahl) ? std::optional(static_cast<int>(zahl)) : std::nullopt;
}

// One missing part is enough for no date at all; erzeugeDatum is not called with a gap. The year
// arrives already checked, because it may be put together from two numbers.
std::int32_t tagesnummer(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                         std::optional<int> jahr) {
    const std::optional<int> t = alsDatumsteil(tag.toInt64());
    const std::optional<int> m = alsDatumsteil(monat.toInt64());
    return t && m && jahr ? erzeugeDatum(*t, *m, *jahr) : kNichtVorhanden;
}

// One part that may change or is irrelevant passes that state to the whole date. This holds
// without a day number too: a month still to come leaves the date missing but open.
template <typename... Zahlen>
QIMDate mitZustandVon(std::int32_t tagesnummer, const Zahlen&... teile) {
    return {tagesnummer, (teile.kannSichAendern() || ...), (teile.isNichtPruefungsrelevant() || ...)};
}

}  // namespace

QIMDate RuntimeController::getDatum(const IdentifierSicht& feld) const {
    return datumAusWert(getString(feld), [&](const std::string& wert) {
        const auto* format =
            dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(feld.name));
        // Covers a field with another kind of format as well as a null definition, since
        // dynamic_cast gives null for both.
        if (format == nullptr) {
            return festesDatum(kNichtVorhanden);
        }
        DatumsAngabe angabe(wert, format->getDatumsFormat());
        // Missing parts have to be filled in before datumMitJahr, which takes over the parsed
        // value; angabe must not be used after the move.
        if (format->hasTeilBekanntArt()) {
            ergaenzeNachGrenze(angabe, DatumGrenze::ANFANG);
        }
        return festesDatum(datumMitJahr(std::move(angabe), meta_->getVZJahr()));
    });
}

QIMDate RuntimeController::getDatumFuer(const IndexListe& zeile, std::string_view feld) const {
    return getDatum(erzeugeIdentifier(zeile, feld));
}

// Reads the field by a format from the caller instead of the one in the metadata. anfang chooses
// the end towards which missing parts are completed.
QIMDate RuntimeController::getDatumMitFormat(const IdentifierSicht& feld, bool anfang,
                                             const std::string& format) const {
    return datumAusWert(getString(feld), [&](const std::string& wert) {
        DatumsAngabe angabe(wert, format);
        // Tested on the value as given, before anything is filled in. An unknown year makes the
        // date irrelevant for the check, not merely missing.
        if (istJahrUnbekannt(angabe)) {
            return QIMDate(kNichtVorhanden, false, true);
        }
        // The calendar refuses such a day with a logic error, which no rule would catch.
        try {
            ergaenzeNachGrenze(angabe, DatumGrenze::fromAnfang(anfang));
            // Text that cannot be taken apart gives no date, whereas parts that form no calendar
            // day, such as 31 February, end in the runtime_error below.
            return festesDatum(istDatumZerlegbar(angabe) ? parseDatum(angabe) : kNichtVorhanden);
        } catch (const std::out_of_range&) {
            throw std::runtime_error(
                alvo::concat("Der Wert '", wert, "' ist im Format '", format, "' kein Tag des Kalenders."));
        }
    });
}

QIMDate RuntimeController::datumAusText(const std::string& text, const std::string& format) const {
    return festesDatum(text.empty() ? kNichtVorhanden : datumMitJahr({text, format}, meta_->getVZJahr()));
}

QIMDate RuntimeController::datumAusZahlen(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                          const QIMRationalNumber& jahr) {
    return mitZustandVon(tagesnummer(tag, monat, alsDatumsteil(jahr.toInt64())), tag, monat, jahr);
}

// Joins century and year, so 20 and 24 become 2024. The constant is an int64, so the product is
// formed in 64 bits and alsDatumsteil can then reject a year too large for int. All four numbers
// pass their flags on.
QIMDate RuntimeController::datumAusZahlenMitJahrhundert(const QIMRationalNumber& tag,
                                                        const QIMRationalNumber& monat,
                                                        const QIMRationalNumber& jahrhundert,
                                                        const QIMRationalNumber& jahr) {
    const std::optional<int> hunderter = alsDatumsteil(jahrhundert.toInt64());
    const std::optional<int> rest = alsDatumsteil(jahr.toInt64());
    const std::optional<int> vollesJahr =
        hunderter && rest ? alsDatumsteil(*hunderter * kJahreImJahrhundert + *rest) : std::nullopt;
    return mitZustandVon(tagesnummer(tag, monat, vollesJahr), tag, monat, jahrhundert, jahr);
}

// Reads no clock itself: the day comes from the validation mode.
QIMDate RuntimeController::getAktuellesDatum() const {
    return festesDatum(modus_->aktuellesDatumFuerTest);
}

QIMDate RuntimeController::getVeranlagungszeitraum() const {
    const boost::gregorian::date& datum = meta_->getVZFuerDatumsErgaenzung();
    // Special values of boost, such as not_a_date_time, stand for no calendar day, so their day
    // number must not get into a QIMDate.
    return festesDatum(datum.is_special() ? kNichtVorhanden : static_cast<std::int32_t>(datum.day_number()));
}

Bedingungswert RuntimeController::vergleiche(std::int32_t code, const QIMDate& a, const QIMDate& b) {
    return vergleicheDaten(code, a.getDatum(), b.getDatum()) ? FALSCH : WAHR;
}

QIMRationalNumber RuntimeController::jahr(const QIMDate& datum) {
    return datumsteil(datum, kEinheitJahr);
}

// Rounds the month up to its quarter with integer division: month 3 gives 5 / 3 = 1, month 4 gives
// 6 / 3 = 2 and month 12 gives 14 / 3 = 4. The flags of the month are kept, so a quarter is as
// open as the month it came from.
QIMRationalNumber RuntimeController::quartal(const QIMDate& datum) {
    const QIMRationalNumber m = monat(datum);
    return QIMRationalNumber(RationalNumber((m.toInt64() + kMonateImQuartal - 1) / kMonateImQuartal),
                             m.isNichtPruefungsrelevant(), m.kannGroesserWerden(), m.kannKleinerWerden());
}

QIMRationalNumber RuntimeController::monat(const QIMDate& datum) {
    return datumsteil(datum, kEinheitMonat);
}

QIMRationalNumber RuntimeController::tag(const QIMDate& datum) {
    return datumsteil(datum, kEinheitTag);
}

QIMRationalNumber RuntimeController::differenzJahre(const QIMDate& von, const QIMDate& bis) {
    return differenz(von, bis, kEinheitJahr);
}

QIMRationalNumber RuntimeController::differenzMonate(const QIMDate& von, const QIMDate& bis) {
    return differenz(von, bis, kEinheitMonat);
}

QIMRationalNumber RuntimeController::differenzTage(const QIMDate& von, const QIMDate& bis) {
    return differenz(von, bis, kEinheitTag);
}

QIMDate RuntimeController::getBereichsAnfang(const IdentifierSicht& feld) const {
    return getBereichsGrenze(feld, true);
}

QIMDate RuntimeController::getBereichsEnde(const IdentifierSicht& feld) const {
    return getBereichsGrenze(feld, false);
}

// Serves both getBereichsAnfang and getBereichsEnde. The text is split into its ends on every
// call, so asking for both parses it twice. A field whose format is no date range gives no date.
QIMDate RuntimeController::getBereichsGrenze(const IdentifierSicht& feld, bool anfang) const {
    return datumAusWert(getString(feld), [&](const std::string& wert) {
        const auto* format =
            dynamic_cast<const FormatDefinitionDatumBereich*>(meta_->getFormatDefinition(feld.name));
        if (format == nullptr) {
            return festesDatum(kNichtVorhanden);
        }
        const std::int32_t vzJahr = meta_->getVZJahr();
        const DarstellungsInformation darstellung(meta_->getDezimaltrenner(), modus_->darstellungsInformation,
                                                  vzJahr);
        std::vector<DatumsAngabe> enden;
        zerlegeDatumsbereich(wert, format->getBereichTrenner(), format->getDatumsFormat(),
                             darstellung.erlaubtAbschliessendenPunkt(format->getDatumsFormat()), vzJahr,
                             format->getBereichsArt(), enden);
        const DatumGrenze grenze = DatumGrenze::fromAnfang(anfang);
        // grenze is used twice: it picks the end out of enden and tells datumFuerGrenze towards
        // which side to complete it.
        return festesDatum(datumFuerGrenze(enden[grenze.getIndex()], grenze, vzJahr));
    });
}

// Compares each period with all earlier ones, so the periods need not be sorted. With January,
// March and then a period from mid-January to February, the third meets the first and the result
// is FALSCH. Instances without a value are skipped, and fewer than two periods give WAHR.
Bedingungswert RuntimeController::zeitraeumeUeberschneidungsfrei(const IndexListe& zeile,
                                                                 const FeldListe& felder) const {
    std::vector<DatumBereich> bisherige;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, vorhandeneZeilen)) {
        if (instanz.hatWert()) {
            const DatumBereich zeitraum(getBereichsAnfang(instanz.identifier).getDatum(),
                                        getBereichsEnde(instanz.identifier).getDatum(), *logger_);
            // Tested before push_back, as a period would otherwise overlap with itself.
            if (zeitraum.ueberschneidetEinen(bisherige)) {
                return FALSCH;
            }
            bisherige.push_back(zeitraum);
        }
    }
    return WAHR;
}

}  // namespace noktrarules_27_0
