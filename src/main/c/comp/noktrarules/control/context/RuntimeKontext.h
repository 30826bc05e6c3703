#pragma once

#include <map>
#include <unordered_map>

#include "comp/noktrarules/control/api/IApplikationsBed.h"
#include "comp/noktrarules/control/context/IdentifierUebersetzung.h"
#include "comp/noktrarules/values/identifier/IdentifierHelper.h"
#include "comp/noktrarules/values/identifier/RelevanteIndexkombinationen.h"

namespace noktrarules_27_0 {

class IndexMaske;

/// Everything that one validation run knows about its payload. The formal check fills it; the rules only read
/// it.
///
/// Identifiers are in rule form (unique name, translated USB index) unless an operation says payload form.
/// Every pointer handed in is borrowed for the run.
class RuntimeKontext {
public:
    /// What the formal check has made of one field instance.
    struct Eintrag {
        std::string anzeigeWert;
        std::string wert;
        bool hatWert = false;
        bool fehlerhaft = false;
    };

    /// By USB index, the index lists that carry a value.
    using BelegteZeilen = std::map<std::int32_t, std::set<IndexListe>>;

    explicit RuntimeKontext(const IMetaDataValidierung* meta);

    const IMetaDataValidierung* getMeta() const { return meta_; }
    IdentifierUebersetzung& getUebersetzung() { return uebersetzung_; }
    const IdentifierUebersetzung& getUebersetzung() const { return uebersetzung_; }

    // What the caller of the run has handed in.

    void setDaten(const IDaten* daten) { daten_ = daten; }
    const IDaten* getDaten() const { return daten_; }

    void setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen);

    /// Null for an unknown name.
    IApplikationsBed* getApplikationsBedingung(const std::string& name) const;

    // Values.

    /// The first value of an identifier stays.
    void setWert(IdentifierImpl identifier, std::string anzeigeWert, std::string internerWert);

    /// A blank entry for an instance that the payload does not have.
    const Eintrag& getEintrag(const IdentifierSicht& identifier) const;

    /// The internal form and the delivered form; empty without a value.
    const std::string& getWert(const IdentifierSicht& identifier) const;
    const std::string& getAnzeigeWert(const IdentifierSicht& identifier) const;

    bool hatWert(const IdentifierSicht& identifier) const { return getEintrag(identifier).hatWert; }

    // What the formal check has rejected.

    /// In payload form. The rules learn of it with `uebernehmeFehlerhafteFelder`, once all USBs are known.
    void addFehlerhaftesFeld(const IIdentifier& identifier) { fehlerhafteIdentifier_.emplace(identifier); }
    void uebernehmeFehlerhafteFelder();

    /// True means faulty: the instance's value failed the formal check.
    bool isVorhanden(const IdentifierSicht& identifier) const { return getEintrag(identifier).fehlerhaft; }

    /// Inserts copies in payload form, which the caller deletes.
    void getFehlerhafteFelder(PIIdentifierMenge& felder) const;

    /// In payload form. The first identifier of each name stays.
    void addUnbekanntesFeld(const IIdentifier& identifier);
    const std::map<std::string, IdentifierImpl>& getUnbekannteFelder() const { return unbekannteFelder_; }

    // The extent of the data.

    /// Counts the identifier of a value in.
    void registriere(const IIdentifier& identifier);

    /// Null when no value lies below the top element of that name.
    const BelegteZeilen* findeFeldWerte(std::string_view oberstesElement) const;
    bool hatFeldWerte(std::string_view oberstesElement) const;

    /// The number of index lists that carry a value there.
    std::int32_t getAnzahlFuerFeld(std::string_view oberstesElement, std::int32_t usbIndex) const;

    /// The number of USBs.
    std::int32_t getAnzahlGesamt() const;

    /// The largest index at a position of the index rows, their last indices apart. At position 0 that is the
    /// largest USB index, or 0; at any other it is at least 1.
    std::int32_t getMaxIndex(std::size_t position) const;

    /// The same, counted from the first nesting level.
    std::int32_t getMaxIndexAusListe(std::size_t ebene) const;

    std::int32_t getMaxLetzterIndex() const { return maxLetzterIndex_; }

    const RelevanteIndexkombinationen& getRelevanteIndexkombinationen() const {
        return relevanteIndexkombinationen_;
    }

    // The fields of a partial check.

    /// In payload form, as the caller named them.
    void setRelevanteIdentifier(const PIIdentifierMenge& identifier) { relevanteIdentifier_ = identifier; }
    const PIIdentifierMenge& getRelevanteIdentifier() const { return relevanteIdentifier_; }

    /// Also groups them by name.
    void setRelevanteIdentifierRegelform(std::set<IdentifierImpl> identifier);
    const std::set<IdentifierImpl>& getRelevanteIdentifierRegelform() const {
        return relevanteIdentifierRegelform_;
    }
    const IdentifierNachName& getRelevanteIdentifierNachName() const { return relevanteIdentifierNachName_; }

    void setNichtAlleUsbsRelevant(bool nichtAlle) { nichtAlleUsbsRelevant_ = nichtAlle; }
    bool isNichtAlleUsbsRelevant() const { return nichtAlleUsbsRelevant_; }

    /// True in a full check, and when the partial check names the field with the USB index 0.
    bool istFuerAlleUsbRelevant(const std::string& name, const IndexMaske& maske) const;

private:
    struct Streuwert {
        using is_transparent = void;
        std::size_t operator()(const IdentifierSicht& identifier) const;
    };
    struct Gleich {
        using is_transparent = void;
        bool operator()(const IdentifierSicht& a, const IdentifierSicht& b) const { return a == b; }
    };

    const IMetaDataValidierung* meta_;
    IdentifierUebersetzung uebersetzung_;
    const IDaten* daten_ = nullptr;
    ApplikationsBedingungen applikationsBedingungen_;

    Eintrag leererEintrag_;
    std::unordered_map<IdentifierImpl, Eintrag, Streuwert, Gleich> eintraege_;
    std::set<IdentifierImpl> fehlerhafteIdentifier_;
    std::map<std::string, IdentifierImpl> unbekannteFelder_;

    std::map<std::string, BelegteZeilen, std::less<>> belegteZeilen_;
    RelevanteIndexkombinationen relevanteIndexkombinationen_;
    IndexListe maxIndexProEbene_;
    std::int32_t maxLetzterIndex_ = 0;
    std::int32_t maxUsbIndex_ = 0;
    bool hatUsbFelder_ = false;

    PIIdentifierMenge relevanteIdentifier_;
    std::set<IdentifierImpl> relevanteIdentifierRegelform_;
    IdentifierNachName relevanteIdentifierNachName_;
    bool nichtAlleUsbsRelevant_ = false;
};

/// Whether the partial check names the identifier, itself or by a pattern.
bool isRelevant(const IdentifierSicht& identifier, const RuntimeKontext& kontext);

/// Whether it does so and the value has not failed the formal check.
bool istRelevantInTeilpruefung(const IdentifierSicht& identifier, const RuntimeKontext& kontext);

}  // namespace noktrarules_27_0
