/*
 * Builds the complete environment in which the operator tests run: a small data type, a context
 * filled with values, and the controller on top of it. A list of identifier texts and values goes
 * in, each is parsed, given its translated USB index and stored, and the faulty fields are handed
 * over at the end. A run can then be turned into a partial check. The remaining helpers write
 * values down briefly and print numbers with their marks.
 */
#include "Lauf.h"

#include "comp/base/Concat.h"
#include "comp/noktrarules/format/definition/FormatDefinitionDatumBereich.h"
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"

namespace noktrarules_27_0 {

namespace {

support::FakeMetaData datenart(std::vector<std::string> usbIndexFelder) {
    // The metadata receives only the addresses of these formats, so they are static and outlive
    // every run that uses them.
    static const FormatDefinitionZahl zahl(FormatParameterZahl{});
    static const FormatDefinitionDatum datum(FormatParameterDatum{"dd.MM.yyyy", false, kMonatOptional});
    static const FormatDefinitionDatumBereich zeitraum({"dd.MM.yyyy", false, "-", kBereichImSelbenJahr});
    static const FormatDefinitionDatumBereich saison({"dd.MM.", false, "-", kBereichAnfangImVorjahr});
    support::FakeMetaData meta({
        {"Betrag", "/Anlage/Betrag", {9, 9}, &zahl},
        {"Preis", "/Anlage/Preis", {9, 9}, &zahl},
        {"Text", "/Anlage/Text", {9, 9}},
        {"Datum", "/Anlage/Datum", {9, 9}, &datum},
        {"Zeitraum", "/Anlage/Zeitraum", {9, 9}, &zeitraum},
        {"Saison", "/Anlage/Saison", {9, 9}, &saison},
        {"Umsatz", "/Betrieb/Umsatz", {9, 9}, &zahl, 9},
        {"Nr", "/Betrieb/Nr", {9, 1}, &zahl, 9},
    });
    meta.usbIndexFelder = std::move(usbIndexFelder);
    return meta;
}

}  // namespace

IdentifierImpl id(std::string_view text) {
    // Parsed without a current row, so the text must give its indices itself and cannot use "e".
    return RuntimeController::erzeugeIdentifier({}, text);
}

Werte spalte(const std::string& feld, const std::vector<std::string>& zeilen) {
    Werte werte;
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        if (!zeilen[zeile].empty()) {
            werte.emplace_back(alvo::concat(feld, "@-2@1@", zeile + 1), zeilen[zeile]);
        }
    }
    return werte;
}

Werte operator+(Werte a, const Werte& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string zeige(const QIMRationalNumber& zahl) {
    return alvo::concat(zahl.getZahl() == 0 ? "0" : zahl.getZahl().toString(),
                        zahl.kannGroesserWerden() ? "+" : "", zahl.kannKleinerWerden() ? "-" : "",
                        zahl.isNichtPruefungsrelevant() ? "?" : "");
}

Umgebung::Umgebung(std::vector<std::string> usbIndexFelder) : meta(datenart(std::move(usbIndexFelder))) {}

Lauf::Lauf(const Werte& werte, std::vector<std::string> usbIndexFelder)
    : Umgebung(std::move(usbIndexFelder)), RuntimeController(nullptr, &kontext, &logger, &modus, &meta) {
    for (const auto& [text, wert] : werte) {
        IdentifierImpl feld = id(text);
        // A faulty field is only noted, without a value, and skips the translation below. The
        // notes take effect after the loop, once all values are stored.
        if (wert == kFehlerhaft) {
            kontext.addFehlerhaftesFeld(feld);
            continue;
        }
        if (feld.getUsbIndex() != kNichtVorhanden) {
            // The USB index as delivered has to be registered before the next step translates it;
            // from then on the field is stored under the translated index.
            kontext.getUebersetzung().registriereUsbIndexFeld(feld, wert);
        }
        feld.setUsbIndex(kontext.getUebersetzung().uebersetzeUsbIndex(feld));
        kontext.setWert(feld, "(wie geliefert)", wert);
        kontext.registriere(feld);
    }
    kontext.uebernehmeFehlerhafteFelder();
}

Lauf& Lauf::nur(const std::vector<std::string>& felder, const std::vector<std::size_t>& festePositionen) {
    std::set<IdentifierImpl> relevante;
    for (const std::string& feld : felder) {
        relevante.insert(id(feld));
    }
    kontext.setRelevanteIdentifierRegelform(relevante);

    // The mask is built anew on each call, so positions fixed by an earlier partial check do not
    // linger.
    IndexMaske maske;
    initIndexMaske(maske);
    for (const std::size_t position : festePositionen) {
        maske.loesche(position);
    }
    setIndexMaske(maske);
    return *this;
}

}  // namespace noktrarules_27_0
