/*
 * Keeps the state of one validation run: values and error flags by identifier, the extent of the
 * data, and the fields of a partial check. `setWert` and `registriere` do not call each other, so
 * a value is found and counted only after both. Rejected fields gather in payload form first;
 * `uebernehmeFehlerhafteFelder` later translates them and flags them in the same entries that hold
 * the values. The extents only grow, and the read operations insert nothing.
 */
#include "comp/noktrarules/control/context/RuntimeKontext.h"

#include <memory>

#include "comp/noktrarules/meta/api/MetaDataHelper.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IndexMaske.h"

namespace noktrarules_27_0 {

namespace {

/// Most of what rules ask for is not there, and an empty bucket says so soonest.
constexpr std::size_t kAnfangsBuckets = 127;

}  // namespace

// Must use no more than what equality compares, or equal identifiers would land in different
// buckets. A negative index such as -2 just wraps around in the unsigned sum.
std::size_t RuntimeKontext::Streuwert::operator()(const IdentifierSicht& identifier) const {
    constexpr std::size_t kFaktor = 1'000'003;
    std::size_t streuwert = std::hash<std::string>()(identifier.name) + identifier.usbIndex;
    for (const std::int32_t index : identifier.indices) {
        // Multiplying before adding makes the order count, so that {2, 3} and {3, 2} normally get
        // different hashes.
        streuwert = streuwert * kFaktor + index;
    }
    return streuwert;
}

RuntimeKontext::RuntimeKontext(const IMetaDataValidierung* meta)
    : meta_(meta), uebersetzung_(meta), eintraege_(kAnfangsBuckets) {}

void RuntimeKontext::setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) {
    applikationsBedingungen_ = bedingungen;
}

IApplikationsBed* RuntimeKontext::getApplikationsBedingung(const std::string& name) const {
    const auto bedingung = applikationsBedingungen_.find(name);
    return bedingung == applikationsBedingungen_.end() ? nullptr : bedingung->second;
}

void RuntimeKontext::setWert(IdentifierImpl identifier, std::string anzeigeWert, std::string internerWert) {
    Eintrag& eintrag = eintraege_[std::move(identifier)];
    // The flag decides, not the text: an empty value counts as the first one too, and an entry
    // that exists only because it is faulty can still take a value.
    if (!eintrag.hatWert) {
        eintrag.anzeigeWert = std::move(anzeigeWert);
        eintrag.wert = std::move(internerWert);
        eintrag.hatWert = true;
    }
}

// Returns a reference into this object in both cases, so it must not outlive the context.
const RuntimeKontext::Eintrag& RuntimeKontext::getEintrag(const IdentifierSicht& identifier) const {
    const auto eintrag = eintraege_.find(identifier);
    return eintrag == eintraege_.end() ? leererEintrag_ : eintrag->second;
}

const std::string& RuntimeKontext::getWert(const IdentifierSicht& identifier) const {
    return getEintrag(identifier).wert;
}

const std::string& RuntimeKontext::getAnzeigeWert(const IdentifierSicht& identifier) const {
    return getEintrag(identifier).anzeigeWert;
}

void RuntimeKontext::uebernehmeFehlerhafteFelder() {
    for (const IdentifierImpl& fehlerhaft : fehlerhafteIdentifier_) {
        // The translation needs the field's unique name, so the name is converted before the USB
        // index.
        IdentifierImpl regelform = erzeugeIdentifierFuerMeta(fehlerhaft, meta_);
        // May give a new index to a USB that was never registered, which is why this has to wait
        // for the registration of all values.
        regelform.setUsbIndex(uebersetzung_.uebersetzeUsbIndex(regelform));
        eintraege_[std::move(regelform)].fehlerhaft = true;
    }
}

void RuntimeKontext::getFehlerhafteFelder(PIIdentifierMenge& felder) const {
    for (const IdentifierImpl& fehlerhaft : fehlerhafteIdentifier_) {
        auto kopie = std::make_unique<IdentifierImpl>(fehlerhaft);
        // The smart pointer lets go only after the insertion, so the copy is freed if `insert`
        // throws.
        felder.insert(kopie.get());
        kopie.release();
    }
}

void RuntimeKontext::addUnbekanntesFeld(const IIdentifier& identifier) {
    unbekannteFelder_.try_emplace(identifier.getName(), identifier);
}

void RuntimeKontext::registriere(const IIdentifier& identifier) {
    const IndexListe& indices = identifier.getIndices();
    if (!indices.empty()) {
        // The last index is kept apart. {2, 5, 3} raises the first two levels to at least 2 and 5
        // and `maxLetzterIndex_` to at least 3.
        const std::size_t ebenen = indices.size() - 1;
        // Never shrinks the list; new levels start at 1.
        maxIndexProEbene_.resize(std::max(maxIndexProEbene_.size(), ebenen), 1);
        for (std::size_t ebene = 0; ebene < ebenen; ++ebene) {
            maxIndexProEbene_[ebene] = std::max(maxIndexProEbene_[ebene], indices[ebene]);
        }
        maxLetzterIndex_ = std::max(maxLetzterIndex_, indices.back());
    }
    // Starts at 0, so the index -2 of a field without USB leaves it unchanged.
    maxUsbIndex_ = std::max(maxUsbIndex_, identifier.getUsbIndex());
    hatUsbFelder_ = hatUsbFelder_ || meta_->getMaxUSB(identifier.getName()) != kNichtVorhanden;

    const std::string_view oberstesElement = ersterPfadteil(meta_->getPfadName(identifier.getName()));
    auto zeilen = belegteZeilen_.find(oberstesElement);
    if (zeilen == belegteZeilen_.end()) {
        zeilen = belegteZeilen_.emplace(oberstesElement, BelegteZeilen()).first;
    }
    // A set, so several fields with the same index list count as one row.
    zeilen->second[identifier.getUsbIndex()].insert(indices);
    relevanteIndexkombinationen_.hinzufuegen(identifier);
}

const RuntimeKontext::BelegteZeilen* RuntimeKontext::findeFeldWerte(std::string_view oberstesElement) const {
    const auto zeilen = belegteZeilen_.find(oberstesElement);
    // The pointer stays valid while further values are registered, as map nodes do not move.
    return zeilen == belegteZeilen_.end() ? nullptr : &zeilen->second;
}

bool RuntimeKontext::hatFeldWerte(std::string_view oberstesElement) const {
    return belegteZeilen_.contains(oberstesElement);
}

std::int32_t RuntimeKontext::getAnzahlFuerFeld(std::string_view oberstesElement,
                                               std::int32_t usbIndex) const {
    const BelegteZeilen* zeilen = findeFeldWerte(oberstesElement);
    if (zeilen == nullptr || !zeilen->contains(usbIndex)) {
        return 0;
    }
    return static_cast<std::int32_t>(zeilen->at(usbIndex).size());
}

// Without USB index fields the largest index counts, gaps included: the USBs 1 and 3 give 3. With
// them it is the number of different USB numbers.
std::int32_t RuntimeKontext::getAnzahlGesamt() const {
    if (!hatUsbFelder_) {
        return 0;
    }
    return hatUsbIndexFelder(meta_) ? static_cast<std::int32_t>(uebersetzung_.getUsbZuordnung().size())
                                    : maxUsbIndex_;
}

// Position 0 is the USB index, so position 1 is nesting level 0.
std::int32_t RuntimeKontext::getMaxIndex(std::size_t position) const {
    return position == 0 ? maxUsbIndex_ : getMaxIndexAusListe(position - 1);
}

std::int32_t RuntimeKontext::getMaxIndexAusListe(std::size_t ebene) const {
    return ebene < maxIndexProEbene_.size() ? maxIndexProEbene_[ebene] : 1;
}

void RuntimeKontext::setRelevanteIdentifierRegelform(std::set<IdentifierImpl> identifier) {
    // Has to come before the set is moved away in the next statement.
    relevanteIdentifierNachName_ = gruppiereNachName(identifier);
    relevanteIdentifierRegelform_ = std::move(identifier);
}

bool RuntimeKontext::istFuerAlleUsbRelevant(const std::string& name, const IndexMaske& maske) const {
    if (maske.isLeer()) {
        return true;
    }
    const auto feld = relevanteIdentifierNachName_.find(name);
    const auto jederUsb = [](const IdentifierImpl& muster) {
        return muster.getUsbIndex() == kBeliebigerIndex;
    };
    // One pattern with the USB index 0 is enough, whatever its other indices are; a name that is
    // not listed gives false.
    return feld != relevanteIdentifierNachName_.end() && std::ranges::any_of(feld->second, jederUsb);
}

bool isRelevant(const IdentifierSicht& identifier, const RuntimeKontext& kontext) {
    return isRelevantOderAlle(identifier, &kontext.getRelevanteIdentifierNachName());
}

bool istRelevantInTeilpruefung(const IdentifierSicht& identifier, const RuntimeKontext& kontext) {
    return !kontext.isVorhanden(identifier) && isRelevant(identifier, kontext);
}

}  // namespace noktrarules_27_0
