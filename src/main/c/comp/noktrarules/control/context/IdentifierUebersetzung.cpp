/*
 * Gives each USB of the payload a running index for the rules and leads back from it to the
 * payload. Four maps carry this: two between USB number and rule index, and two, per key, between
 * payload index and rule index. Registration fills them. Translating towards the rules looks there
 * first but may still enter a USB, so it changes state, while the way back only reads. One counter
 * hands out the rule indices and moves only when a new one is given.
 */
#include "comp/noktrarules/control/context/IdentifierUebersetzung.h"

#include "comp/base/Concat.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

bool bleibtUnuebersetzt(std::int32_t usbIndex) {
    return usbIndex == kBeliebigerIndex || usbIndex == kNichtVorhanden;
}

// An empty index list counts as index 0, the same as a pattern for any index.
std::int32_t ersterIndex(const IIdentifier& identifier) {
    return identifier.getIndices().empty() ? kBeliebigerIndex : identifier.getIndices().front();
}

// Returns a copy, and an empty optional for a missing key, so that callers can tell "not entered"
// from a stored 0.
template <typename Map>
std::optional<std::int32_t> finde(const Map& zuordnung, const typename Map::key_type& von) {
    const auto eintrag = zuordnung.find(von);
    return eintrag == zuordnung.end() ? std::nullopt : std::optional(eintrag->second);
}

}  // namespace

// Reads the parameter and not `meta_`, which is declared later than `mitUsbIndexFeldern_` and so
// is not yet set at that point.
IdentifierUebersetzung::IdentifierUebersetzung(const IMetaDataValidierung* meta)
    : mitUsbIndexFeldern_(hatUsbIndexFelder(meta)), meta_(meta) {}

void IdentifierUebersetzung::registriereUsbIndexFeld(const IIdentifier& identifier,
                                                     const std::string& internerWert) {
    // Where the data type has USB index fields, only they can tell the USB number; other fields
    // add nothing here.
    if (mitUsbIndexFeldern_ && !istUsbIndexFeld(identifier.getName())) {
        return;
    }
    const std::string usbSchluessel = schluessel(identifier.getName(), ersterIndex(identifier));
    const std::int32_t usbNummer = mitUsbIndexFeldern_ ? zuIntStrikt(internerWert) : identifier.getUsbIndex();
    // A repeated number is not entered. The second USB therefore has no mapping and gets a fresh
    // index once it is translated.
    if (mitUsbIndexFeldern_ && istWertDoppelt(usbSchluessel, usbNummer)) {
        ungueltigerUsbIndex_ = true;
    } else {
        fuegeZuordnungHinzu(usbSchluessel, identifier.getUsbIndex(), usbNummer);
    }
}

std::int32_t IdentifierUebersetzung::uebersetzeUsbIndex(const IIdentifier& identifier) {
    const std::int32_t usbIndex = identifier.getUsbIndex();
    if (bleibtUnuebersetzt(usbIndex) || meta_->getMaxUSB(identifier.getName()) == kNichtVorhanden) {
        return usbIndex;
    }
    // A pattern for any first index is looked up under index 1, because USBs are registered under
    // concrete indices. This matters only with USB index fields, as the key has no index
    // otherwise.
    const std::int32_t erster = ersterIndex(identifier);
    return vergebeRegelUsbIndex(schluessel(identifier.getName(), erster == kBeliebigerIndex ? 1 : erster),
                                usbIndex);
}

void IdentifierUebersetzung::uebersetzeRelevante(const std::set<IdentifierImpl>& relevante,
                                                 std::set<IdentifierImpl>& regelform) {
    for (const IdentifierImpl& identifier : relevante) {
        regelform.emplace(identifier.getName(), identifier.getIndices(), uebersetzeUsbIndex(identifier));
    }
}

// Does not assign anything: a USB that has no mapping stays unknown, unlike in
// `uebersetzeUsbIndex`.
IdentifierImpl IdentifierUebersetzung::uebersetzeZuDaten(const IIdentifier& identifier) const {
    std::int32_t usbIndex = identifier.getUsbIndex();
    if (!bleibtUnuebersetzt(usbIndex)) {
        usbIndex = getDatenUsbIndex(schluessel(identifier.getName(), ersterIndex(identifier)), usbIndex);
    }
    return {meta_->getPfadName(identifier.getName()), identifier.getIndices(), usbIndex};
}

std::string IdentifierUebersetzung::getUsbText(std::int32_t regelUsbIndex) const {
    return toString(finde(indexZuordnung_, regelUsbIndex).value_or(0));
}

bool IdentifierUebersetzung::istUsbIndexFeld(const std::string& name) const {
    const std::vector<std::string>& namen = meta_->getUsbIndexFelderNamen();
    return std::ranges::find(namen, name) != namen.end();
}

// With the top element "A" and first index 2 the key is "A$2" with USB index fields and "A"
// without.
std::string IdentifierUebersetzung::schluessel(const std::string& name, std::int32_t ersterIndex) const {
    const std::string_view oberstesElement = ersterPfadteil(meta_->getPfadName(name));
    return mitUsbIndexFeldern_ ? alvo::concat(oberstesElement, '$', ersterIndex)
                               : std::string(oberstesElement);
}

std::int32_t IdentifierUebersetzung::vergebeRegelUsbIndex(const std::string& schluessel,
                                                          std::int32_t datenUsbIndex) {
    // Keeps repeated translations stable: a payload index that is known under the key always gets
    // the same rule index.
    if (const auto bekannt = findeRegelUsbIndex(schluessel, datenUsbIndex)) {
        return *bekannt;
    }
    if (!mitUsbIndexFeldern_) {
        return fuegeZuordnungHinzu(schluessel, datenUsbIndex, datenUsbIndex);
    }
    // No USB index field has spoken for this USB, so it gets an index but has no number.
    ungueltigerUsbIndex_ = true;
    // Enters only the maps per key. `indexZuordnung_` stays without this index, which is why
    // `getUsbText` yields "0" for it.
    setzeZuordnung(schluessel, datenUsbIndex, ++zaehler_);
    return zaehler_;
}

std::int32_t IdentifierUebersetzung::fuegeZuordnungHinzu(const std::string& schluessel,
                                                         std::int32_t datenUsbIndex, std::int32_t usbNummer) {
    // The same number under another key joins the USB that is already there. The numbers 7, 3, 7
    // give the rule indices 1, 2, 1; the counter moves only for the first two.
    const auto [eintrag, istNeu] = usbZuordnung_.try_emplace(usbNummer, zaehler_ + 1);
    if (istNeu) {
        indexZuordnung_[++zaehler_] = usbNummer;
    }
    setzeZuordnung(schluessel, datenUsbIndex, eintrag->second);
    return eintrag->second;
}

// Both directions must be written together, or an identifier could not be led back to where it
// came from.
void IdentifierUebersetzung::setzeZuordnung(const std::string& schluessel, std::int32_t datenUsbIndex,
                                            std::int32_t regelUsbIndex) {
    regelZuDaten_[{schluessel, regelUsbIndex}] = datenUsbIndex;
    datenZuRegel_[{schluessel, datenUsbIndex}] = regelUsbIndex;
}

std::optional<std::int32_t> IdentifierUebersetzung::findeRegelUsbIndex(const std::string& schluessel,
                                                                       std::int32_t datenUsbIndex) const {
    return finde(datenZuRegel_, {schluessel, datenUsbIndex});
}

std::int32_t IdentifierUebersetzung::getDatenUsbIndex(const std::string& schluessel,
                                                      std::int32_t regelUsbIndex) const {
    // Without USB index fields the USB number is the payload's index itself, so the map without
    // keys is enough.
    const auto datenUsbIndex = mitUsbIndexFeldern_ ? finde(regelZuDaten_, {schluessel, regelUsbIndex})
                                                   : finde(indexZuordnung_, regelUsbIndex);
    return datenUsbIndex.value_or(1);
}

// The number must be known and its rule index already used under the same key. Number 5 under
// "A$1" and "A$2" is no duplicate; twice under "A$1" it is.
bool IdentifierUebersetzung::istWertDoppelt(const std::string& schluessel, std::int32_t usbNummer) const {
    const auto regelUsbIndex = finde(usbZuordnung_, usbNummer);
    return regelUsbIndex && regelZuDaten_.contains({schluessel, *regelUsbIndex});
}

}  // namespace noktrarules_27_0
