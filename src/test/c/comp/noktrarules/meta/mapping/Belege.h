/*
 * Supplies a source data type for tests of mappings, with three fixed fields and groups that the
 * test adds itself. The test calls neueGruppe with the units and the evaluation it wants; when the
 * group is evaluated later, its key leads back to that stored answer, and the target values passed
 * in are kept for inspection. The same object acts as definition and validator, so a full check
 * reports the errors the test has entered. A helper turns the resulting mappings into text and
 * frees them.
 */
#pragma once

#include <list>

#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/control/api/IQIValidator.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"
#include "comp/noktrarules/meta/mapping/QuelldatenartBeschreibung.h"
#include "comp/noktrarules/meta/mapping/Zuordnungsgruppe.h"
#include "comp/noktrarules/meta/model/Vermietung.h"

namespace noktrarules_27_0::vermietung {

// The numbers count up with the position in the array, and the empty entry closes the list, so a
// new field goes in front of it.
inline constexpr MetaFeldBeschreibung kBelegFelder[] = {
    feld(0, "Betrag", "/B/Betrag", kFormatZahl, &kCent),
    feld(1, "Vorname", "/B/Vorname"),
    feld(2, "Name", "/B/Name"),
    {},
};
inline constexpr const MetaFeldBeschreibung* kBelegTabellen[] = {kBelegFelder, nullptr};

/// A made-up source data type whose mapping groups each test describes.
class Belege : public IQuelldatenartDefinition, public IQIValidator {
public:
    /// A source unit, with its target fields in each variant.
    struct Einheit {
        // A unit's sources in one string.
        const char* quellen;
        int wiederholungsart;
        // The outer index is the variant, the inner lists hold its target fields. The units of a
        // group need the same number of variants, because the first unit sets the number for the
        // group.
        std::vector<std::vector<Zielfeldbeschreibung>> ziele;
        int indexPosition = 0;
    };

    // Only a reference is kept, so the target data type has to outlive this object.
    explicit Belege(const IMetaDatenartVZApp& ziel) : ziel_(ziel) {}

    Zuordnungsgruppe& neueGruppe(const std::vector<Einheit>& einheiten, Gruppenauswertung auswertung,
                                 const char* benoetigteZielfelder = "") {
        std::vector<const char*> quellen;
        std::vector<int> arten;
        std::vector<int> positionen;
        // Reads the first unit, so the list of units must not be empty.
        std::vector<std::vector<Zieleinheitsbeschreibung>> varianten(einheiten.front().ziele.size());
        // A copy, because an empty target field is appended to each variant below to end it, and
        // the caller's units are const.
        for (Einheit einheit : einheiten) {
            quellen.push_back(einheit.quellen);
            arten.push_back(einheit.wiederholungsart);
            positionen.push_back(einheit.indexPosition);
            for (std::size_t i = 0; i < varianten.size(); ++i) {
                einheit.ziele[i].emplace_back();
                varianten[i].emplace_back(einheit.ziele[i].data(), benutzerEntscheidet);
            }
        }
        quellen.push_back(nullptr);
        // Collected after the loop, since adding a unit can move a variant's storage and would
        // make an earlier pointer stale.
        std::vector<const Zieleinheitsbeschreibung*> anfaenge;
        for (const auto& variante : varianten) {
            anfaenge.push_back(variante.data());
        }
        // The number of evaluations so far becomes the key: the first group gets 0 and its answer
        // lands at index 0 below. A test that adds to auswertungen itself would shift this
        // pairing.
        Zuordnungsgruppe& gruppe = gruppen_.emplace_back(
            static_cast<int>(auswertungen.size()), quellen.data(), anfaenge.data(), benoetigteZielfelder,
            varianten.size(), einheiten.size(), &ziel_, false, arten, positionen);
        // The group points at a member of this object, and that member in turn holds this, so the
        // object has to stay where it was built.
        gruppe.quellDatenart = &datenart;
        auswertungen.push_back(std::move(auswertung));
        return gruppe;
    }

    Gruppenauswertung bewerteGruppe(int schluessel, const WerteNachIdentifier&,
                                    const WerteNachIdentifier& zielwerte) override {
        // Kept so that a test can see which target values the evaluation received; a later call
        // overwrites them.
        letzteZielwerte = zielwerte;
        return auswertungen.at(schluessel);
    }
    void getZuordnungsgruppen(std::vector<Zuordnungsgruppe*>& gruppen) override {
        for (Zuordnungsgruppe& gruppe : gruppen_) {
            // The groups stay in the list; the caller gets pointers, appended to what the vector
            // already holds.
            gruppen.push_back(&gruppe);
        }
    }
    const IMetaDatenartVZApp* getMetaDaten() override { return &datenart; }
    IQIValidator* getValidator() override { return this; }

    void checkAll(const IDaten&, const ApplikationsBedingungen&, IErgebnis& ergebnis,
                  const ValidierungsModus& modus, ILogger&) override {
        // Lets a test see which date reached the full check.
        letzterPrueftag = modus.aktuellesDatumFuerTest;
        for (const auto& [nummer, art] : fehler) {
            ergebnis.addFehler("Regel", nummer, id("A", {1}).clone(), id("A", {1}).clone(), "", art);
        }
    }
    // A partial check reports nothing, even if errors are entered.
    void check(const IDaten&, const PIIdentifierMenge&, const ApplikationsBedingungen&, IErgebnis&,
               const ValidierungsModus&, ILogger&) override {}
    boost::any getParameter(const std::string&) const override { return {}; }

private:
    const IMetaDatenartVZApp& ziel_;
    // A list, because references and pointers to groups are handed out and have to stay valid when
    // more groups are added.
    std::list<Zuordnungsgruppe> gruppen_;

public:
    // Members are initialised in the order of their declaration. The data type below uses this
    // description and ziel_, so both have to stand before it.
    QuelldatenartBeschreibung beschreibung{
        "Belege", "Alle Belege", 0, "v1", "0.9", "ast", false, '.', "/B/Betrag[1,1];/B/Name[1,1]"};
    MetaDatenartVZApp datenart{beschreibung, &ziel_, this, kBelegTabellen};
    std::vector<Gruppenauswertung> auswertungen;
    // Read by neueGruppe while it builds a group, so it has to be set before the call.
    bool benutzerEntscheidet = false;
    std::map<std::string, int> fehler;  ///< What the full check finds: rule number and category.

    WerteNachIdentifier letzteZielwerte;
    std::int32_t letzterPrueftag = 0;
};

/// Shows and deletes the entries of an answer, each as "id: sources -> targets=text", with "?" after the id
/// where the user decides.
inline std::vector<Texte> verbraucheZuordnungen(const boost::any& antwort) {
    const auto zeigeAlle = [](const std::vector<const IIdentifier*>& liste) {
        std::string text;
        for (const IIdentifier* identifier : liste) {
            text += ' ' + zeige(*identifier);
        }
        return text;
    };
    std::vector<Texte> gruppen;
    // Copies the pointers, not the entries. After this call those in the answer are dangling, so
    // an answer can be used once. A differently typed answer makes the cast throw.
    for (const auto& gruppe : boost::any_cast<std::vector<std::vector<const IMetaZuordnung*>>>(antwort)) {
        // A group without entries still gets its place, so positions match those of the answer.
        gruppen.emplace_back();
        for (const IMetaZuordnung* zeiger : gruppe) {
            // Takes ownership before the entry is read, so it is freed even if reading a property
            // throws.
            const std::unique_ptr<const IMetaZuordnung> eintrag(zeiger);
            std::string text =
                alvo::concat(lese<long>(*eintrag, "GruppenIDFuerNaechsteFreie"),
                             lese<bool>(*eintrag, "BenutzerEntscheidet") ? "?:" : ":",
                             zeigeAlle(lese<MetaZuordnung::Quelleinheit>(*eintrag, "Quelleinheit")), " ->");
            // With id 3, sources q1 and q2 and a target z1 with the text 5, the result is "3: q1
            // q2 -> z1=5"; if the user decides, it starts with "3?:".
            for (const auto& [ziele, wert] : lese<MetaZuordnung::Zieleinheit>(*eintrag, "Zieleinheit")) {
                text += zeigeAlle(ziele) + '=' + wert;
            }
            gruppen.back().push_back(text);
        }
    }
    return gruppen;
}

}  // namespace noktrarules_27_0::vermietung
