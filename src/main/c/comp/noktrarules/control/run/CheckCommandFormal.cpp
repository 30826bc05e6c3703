// The formal check: every value of the payload on its own, before any rule runs.

#include <algorithm>
#include <utility>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/control/run/CheckCommand.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/operators/FeldWerteIteratorWrapper.h"

namespace noktrarules_27_0 {

namespace {

using Key = IFormaleFehlerConstants;

// Compared with the byte count as delivered: a value of exactly 99,999 bytes passes, one of
// 100,000 is reported.
constexpr std::size_t kMaxWertLaenge = 99'999;

/// The path of the element that the index at `position` counts; the whole name when that is shorter.
std::string_view kontextPfad(std::string_view name, std::size_t position) {
    // Each turn moves on to the next slash. The search starts one past the last hit, so a leading
    // slash is no end: "/A/B/C" at position 1 finds the slashes at 2 and then 4 and gives "/A/B".
    // The test for npos has to stop the loop, as npos + 1 wraps to 0 and would start the search
    // over.
    std::size_t ende = 0;
    for (std::size_t ebene = 0; ebene <= position && ende != std::string_view::npos; ++ebene) {
        ende = name.find('/', ende + 1);
    }
    return name.substr(0, ende);
}

// Needs a `position` inside the field's index list. The context is written out here, so the text
// holds no "<fieldName>" for `erzeugeFeldFehlertext` to replace.
std::string instanznummerText(const IIdentifier& feld, std::size_t position, std::string_view erlaubt) {
    return alvo::concat("Die Instanznummer für Kontext '"_l9, kontextPfad(feld.getName(), position),
                        "' wurde mit ", feld.getIndices()[position], " spezifiziert, es sind aber ", erlaubt,
                        " erlaubt.");
}

}  // namespace

// Values that pass are only gathered during the loop and reach the context afterwards, because a
// USB index can be translated only when the whole payload has been seen. A field that fails its
// address test is reported but not marked as faulty; only a failed value does that.
void CheckCommand::pruefeFormalAlle(IErgebnis& ergebnis, const std::set<IdentifierImpl>& einschraenkung) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const Zeitstempel start = logger_.jetzt();
    const IdentifierNachName relevante = gruppiereNachName(einschraenkung);

    GueltigeWerte werte;
    for (FeldWerteIteratorWrapper eintrag(logger_.getLogger(), kontext_.getDaten()->createIterator());
         eintrag.hasNext(); eintrag.next()) {
        const IIdentifier& feld = eintrag.aktuellerIdentifier();
        // Must come before `findeDefinition`, which looks up metadata by name. Unknown fields are
        // gathered here, whatever the restriction, and reported after the loop.
        if (!isFeldDefiniert(meta_, feld.getName())) {
            kontext_.addUnbekanntesFeld(feld);
            continue;
        }
        const Pruefling pruefling{feld, ergebnis};
        const FeldDefinition definition = findeDefinition(feld.getName());
        // Stands before the test for relevance, so that wrong indices are also reported for fields
        // outside the restriction.
        if (!pruefeAdresse(pruefling, definition)) {
            continue;
        }
        // The key takes the unique name from the metadata, whichever way the payload has named the
        // field, but keeps the payload's indices and USB.
        IdentifierImpl regelFeld(definition.uniqueName, feld.getIndices(), feld.getUsbIndex());
        // An empty grouping is passed as null, since it means that no restriction applies and not
        // that nothing is relevant.
        if (!isRelevantOderAlle(regelFeld, relevante.empty() ? nullptr : &relevante)) {
            continue;
        }
        // A copy of its own, because `pruefeWert` rewrites line ends in it and `sammle` then takes
        // it over in that form.
        std::string wert = eintrag.aktuellerWert();
        // The format can be dereferenced here because `pruefeAdresse` has turned away fields that
        // have none.
        if (pruefeWert(pruefling, *definition.format, wert)) {
            sammle(werte, std::move(regelFeld), definition, std::move(wert));
        } else {
            // Marked under the payload's identifier, not under `regelFeld`; the context takes
            // these fields over in one go after the loop.
            kontext_.addFehlerhaftesFeld(feld);
        }
    }

    uebernehme(std::move(werte));
    kontext_.uebernehmeFehlerhafteFelder();
    meldeFeldNichtUnterstuetzt(ergebnis);
    logger_.logDauer("Die formale Prüfung benötigt "_l9, start);
}

// The other lookups all use the unique name, so that has to be found first. The result holds
// references and a borrowed pointer, and must not outlive what they refer to.
CheckCommand::FeldDefinition CheckCommand::findeDefinition(const std::string& nameOderPfad) const {
    const std::string& name = getUniqueName(meta_, nameOderPfad);
    return {name, meta_->getMaxIndices(name), meta_->getFormatDefinition(name),
            getMaxUSBFuerName(meta_, name)};
}

// The order matters: the count comes first because the later tests read the last index as a row
// and compare indices with maxima position by position. The chain stops at the first failure, so a
// field gets at most one address error.
bool CheckCommand::pruefeAdresse(const Pruefling& pruefling, const FeldDefinition& definition) {
    // A field without a format is passed over in silence.
    return pruefeIndexAnzahl(pruefling, definition.maxIndices) && definition.format != nullptr &&
           pruefeNummernPositiv(pruefling) && pruefeNummernMaximum(pruefling, definition.maxIndices) &&
           pruefeUsb(pruefling, definition.maxUsb);
}

// The count has to match exactly; too few and too many indices give the same error.
bool CheckCommand::pruefeIndexAnzahl(const Pruefling& pruefling, const std::vector<long>& maxIndices) {
    const std::size_t anzahl = pruefling.feld.getIndices().size();
    if (anzahl == maxIndices.size()) {
        return true;
    }
    return erzeugeFeldFehlertext(
        pruefling, Key::falscheAnzahlIndices,
        alvo::concat("Für das Feld '"_l9, pruefling.feld.getName(), "' wurden ", anzahl,
                     " Indices spezifiziert, aber ", maxIndices.size(), " Indices erwartet."));
}

bool CheckCommand::pruefeNummernPositiv(const Pruefling& pruefling) {
    const IndexListe& indices = pruefling.feld.getIndices();
    // Finds the first index below 1; later ones are not reported. An empty list gives position 0,
    // which equals the size and so passes before the test for position 0.
    const std::size_t position =
        std::ranges::find_if(indices, [](std::int32_t index) { return index < 1; }) - indices.begin();
    if (position == indices.size()) {
        return true;
    }
    // The first position is tested before the last, so a single index counts as a form number and
    // not as a row. {0} gives `zuKleineLfdNummer`, {1, 0} gives `zuKleineZeile`, and {1, 0, 3}
    // gives `zuKleineKontextnummer`.
    if (position == 0) {
        return erzeugeFeldFehlertext(
            pruefling, Key::zuKleineLfdNummer,
            "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."_l9,
            Lautstaerke::leise);
    }
    if (position == indices.size() - 1) {
        return erzeugeFeldFehlertext(pruefling, Key::zuKleineZeile,
                                     "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer."_l9,
                                     Lautstaerke::leise);
    }
    return erzeugeFeldFehlertext(pruefling, Key::zuKleineKontextnummer,
                                 instanznummerText(pruefling.feld, position, "nur Zahlen größer 0"_l9),
                                 Lautstaerke::leise);
}

bool CheckCommand::pruefeNummernMaximum(const Pruefling& pruefling, const std::vector<long>& maxIndices) {
    const IndexListe& indices = pruefling.feld.getIndices();
    // Stops at the first index that is not less than or equal to its maximum. Indices {1, 5, 2}
    // against maxima {1, 3, 9} give position 1, a middle one, and the message says "maximal 3".
    const std::size_t position =
        std::ranges::mismatch(indices, maxIndices, std::less_equal<>()).in1 - indices.begin();
    if (position == indices.size()) {
        return true;
    }
    if (position == 0) {
        return erzeugeFeldFehlertext(
            pruefling, Key::zuGrosseLfdNummer,
            "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer."_l9);
    }
    if (position == indices.size() - 1) {
        return erzeugeFeldFehlertext(
            pruefling, Key::zuGrosseZeile,
            "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe."_l9);
    }
    return erzeugeFeldFehlertext(
        pruefling, Key::zuGrosseKontextnummer,
        instanznummerText(pruefling.feld, position, alvo::concat("maximal ", maxIndices[position])));
}

bool CheckCommand::pruefeUsb(const Pruefling& pruefling, std::int32_t maxUsb) {
    // Raised before the tests, so the maximum counts even if the field's own USB is then rejected
    // or its value turns out wrong.
    maxUsb_ = std::max(maxUsb_, maxUsb);
    const std::int32_t usb = pruefling.feld.getUsbIndex();
    // A definition without a USB maximum demands that the payload gives no USB either.
    if (maxUsb == kNichtVorhanden) {
        if (usb == kNichtVorhanden) {
            return true;
        }
        return erzeugeFeldFehlertext(
            pruefling, Key::usbAngegebenBeiMaxUsbNull,
            "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."_l9);
    }
    // A missing USB is told apart before the range test, so that it gets a key of its own.
    if (usb == kNichtVorhanden) {
        return erzeugeFeldFehlertext(
            pruefling, Key::keinUsbAngegeben,
            "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben."_l9);
    }
    if (usb < 1) {
        return erzeugeFeldFehlertext(pruefling, Key::zuKleinerUsb,
                                     "Das Feld '$<fieldName>$' hat einen ungültigen USB."_l9,
                                     Lautstaerke::leise);
    }
    // The maximum itself is allowed: with a maximum of 3, USB 3 passes and USB 4 is reported.
    if (usb > maxUsb) {
        return erzeugeFeldFehlertext(
            pruefling, Key::zuGrosserUsb,
            "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB."_l9);
    }
    return true;
}

bool CheckCommand::pruefeWert(const Pruefling& pruefling, const IFormatDefinition& format,
                              std::string& wert) {
    if (logger_.isDebugEnabled()) {
        logger_.debug(" Formatpruefung fuer Feld " + kontext_.getDaten()->getFeldPfad(&pruefling.feld));
    }
    // Measured before the line ends are shortened, so a CR LF pair counts as two bytes here. A
    // value that is too long goes through no further test.
    if (wert.size() > kMaxWertLaenge) {
        return erzeugeFeldFehlertext(
            pruefling, Key::wertZuLang,
            "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen."_l9);
    }
    // Changes the caller's string, so the later tests and the stored value see "a\nb" where
    // "a\r\nb" was delivered. A CR without LF stays.
    wert = ersetzeAlle(std::move(wert), "\r\n", "\n");
    return pruefeZeichen(pruefling, wert) && pruefeFormat(pruefling, format, wert);
}

bool CheckCommand::pruefeZeichen(const Pruefling& pruefling, const std::string& wert) {
    const std::vector<bool>& erlaubt = meta_->getErlaubteZeichen();
    // The parameter is unsigned so that bytes above 127 give a valid position: 0xA4 becomes 164
    // and not -92. Bytes beyond the end of the table count as forbidden.
    const auto istErlaubt = [&](unsigned char zeichen) {
        return zeichen < erlaubt.size() && erlaubt[zeichen];
    };

    // Needs its own test, since `all_of` is true for an empty string.
    if (wert.empty()) {
        return erzeugeFeldFehlertext(pruefling, Key::feldLeer,
                                     "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
    }
    if (!std::ranges::all_of(wert, istErlaubt)) {
        return erzeugeFeldFehlertext(
            pruefling, Key::ZeichenNichtImZeichensatz,
            "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen."_l9);
    }
    // A value of one blank is reported here and does not reach the test for a trailing blank.
    if (beginntMitLeerzeichen(wert)) {
        return erzeugeFeldFehlertext(
            pruefling, Key::fuehrendesBlank,
            "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.");
    }
    if (endetMitLeerzeichen(wert)) {
        return erzeugeFeldFehlertext(
            pruefling, Key::nachfolgendesBlank,
            "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.");
    }
    return true;
}

bool CheckCommand::pruefeFormat(const Pruefling& pruefling, const IFormatDefinition& format,
                                const std::string& wert) {
    // The format gets the sink and the reporting switch in its context, as no error text is made
    // in this method.
    const FormalPruefungsKontext pruefung(wert, &pruefling.feld, &pruefling.ergebnis, !fehlerMelden_,
                                          &darstellung_, modus_.defdatenSteuernummer, &logger_,
                                          kontext_.getDaten(), meta_->istQuelldatenart());
    const int urteil = format.pruefe(pruefung, meta_);
    if (urteil == kFormalFehlerhaft) {
        // The flag follows the switch: with reporting off, a faulty value fails but does not count
        // as reported.
        formalerFehlerGemeldet_ = fehlerMelden_;
        return false;
    }
    // Such a value is counted but passes, so it is collected like a valid one.
    if (urteil == kFormalTestIdNummer) {
        ++anzahlTestIdNummern_;
    }
    return true;
}

void CheckCommand::sammle(GueltigeWerte& werte, IdentifierImpl feld, const FeldDefinition& definition,
                          std::string wert) {
    // Has to run before `wert` is moved into the map below.
    std::string intern = definition.format->konvertiere(wert, darstellung_, /*nachDarstellung=*/false,
                                                        modus_.defdatenSteuernummer);
    // If the same identifier comes twice, the later value replaces the earlier one.
    const auto [eintrag, istNeu] =
        werte.insert_or_assign(std::move(feld), GueltigerWert{std::move(wert), std::move(intern)});
    // Only a new entry of a field that can have a USB is registered. The map entry is used because
    // `feld` and `intern` have been moved from.
    if (istNeu && definition.maxUsb != kNichtVorhanden) {
        kontext_.getUebersetzung().registriereUsbIndexFeld(eintrag->first, eintrag->second.intern);
    }
}

// Only now are all USBs known, so only now can their indices be translated.
void CheckCommand::uebernehme(GueltigeWerte werte) {
    while (!werte.empty()) {
        // A key inside the map is const, as its order depends on it. Taking the node out allows
        // the USB index to be changed, and frees the entries one after the other.
        auto eintrag = werte.extract(werte.begin());
        IdentifierImpl& feld = eintrag.key();
        feld.setUsbIndex(kontext_.getUebersetzung().uebersetzeUsbIndex(feld));
        // Must come before `setWert`, which is given `feld` by move.
        kontext_.registriere(feld);
        kontext_.setWert(std::move(feld), std::move(eintrag.mapped().geliefert),
                         std::move(eintrag.mapped().intern));
    }
}

void CheckCommand::meldeFeldNichtUnterstuetzt(IErgebnis& ergebnis) {
    // One error stands for all occurrences of a name. Only the shape of the stored occurrence is
    // kept: indices {2, 5} with a USB become two times `kBeliebigerIndex` and any USB, while a
    // field without a USB stays without one.
    for (const auto& [name, erstes] : kontext_.getUnbekannteFelder()) {
        const IdentifierImpl jedes(
            name, IndexListe(erstes.getIndices().size(), kBeliebigerIndex),
            erstes.getUsbIndex() == kNichtVorhanden ? kNichtVorhanden : kBeliebigerIndex);
        erzeugeFeldFehlertext(
            {jedes, ergebnis}, Key::feldUnbekannt,
            "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der "
            "angegebenen Veranlagungsart nicht unterstützt."_l9);
    }
}

bool CheckCommand::erzeugeFeldFehlertext(const Pruefling& pruefling, std::string_view key,
                                         std::string_view vorlage, Lautstaerke lautstaerke) {
    // With reporting off, nothing is logged, added or flagged, yet the answer is still false and
    // the field fails.
    if (fehlerMelden_) {
        const std::string ort = kontext_.getDaten()->getFeldPfad(&pruefling.feld);
        if (lautstaerke == Lautstaerke::laut && logger_.isInfoEnabled()) {
            // The log gets the template with its placeholder unreplaced, as the path already
            // stands in front.
            logger_.info(alvo::concat("Feld <", ort, "> hat formalen Fehler ", key, ": ", vorlage));
        }
        // Only "<fieldName>" is replaced, so the "$" signs around it stay: a path /A/B appears as
        // "$/A/B$".
        fuegeFormalenFehlerEin(&pruefling.ergebnis, key, &pruefling.feld,
                               ersetzeAlle(std::string(vorlage), "<fieldName>", ort), /*ohneMeldung=*/false);
        formalerFehlerGemeldet_ = true;
    }
    return false;
}

}  // namespace noktrarules_27_0
