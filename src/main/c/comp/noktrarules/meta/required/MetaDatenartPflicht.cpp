// What a `MetaDatenartVZApp` answers about required fields and required sets.

#include <algorithm>

#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace noktrarules_27_0 {

namespace {

// Answers two queries about required fields: which fields are demanded along with given ones, and
// whether part of a required set stands for the whole. Both first translate the caller's
// identifiers to unique names, turn away sets with mixed USB indices, and reduce a set to what its
// members share: container, first index and USB index. The answer then combines the indices at
// which the fields themselves are required with the `MetaLokalePflichtInfo` entries read from the
// entity. `bildeGruppe` reads the first member of its set, so the USB check, which also turns away
// the empty set, has to come before it.
std::int32_t ersterUsbIndex(const IdentifierMenge& menge) {
    for (const IdentifierImpl& identifier : menge) {
        if (identifier.getUsbIndex() != kNichtVorhanden) {
            return identifier.getUsbIndex();
        }
    }
    return kNichtVorhanden;
}

/// False for the empty set.
bool hatEinheitlicheUsb(const IdentifierMenge& menge) {
    const std::int32_t usbIndex = ersterUsbIndex(menge);
    // An identifier without a USB index fits any other, so the indices {none, 2, 2} are uniform
    // and {1, none, 2} are not.
    return !menge.empty() && std::ranges::all_of(menge, [&](const IdentifierImpl& identifier) {
        return identifier.getUsbIndex() == usbIndex || identifier.getUsbIndex() == kNichtVorhanden;
    });
}

/// Every value of the field in one occurrence of its top-level container.
IdentifierImpl alleZeilen(const MetaFeld& feld, std::uint32_t ersterIndex, std::int32_t usbIndex) {
    IndexListe indices(feld.getMaxIndices().size(), kBeliebigerIndex);
    // The first index is overwritten, so a field needs at least one entry in its maxima; with
    // three maxima and index 2 the result is [2, any, any].
    indices.front() = static_cast<std::int32_t>(ersterIndex);
    return {feld.getUniqueName(), std::move(indices), usbIndex};
}

}  // namespace

/// What the identifiers of a set have in common.
struct MetaDatenartVZApp::IdentifierGruppe {
    // Holds the empty name when a field is unknown or has no top-level container, so such fields
    // count together as one more container.
    std::set<std::string> containerNamen;
    std::int32_t ersterIndex = kBeliebigerIndex;
    std::int32_t usbIndex = kNichtVorhanden;

    const std::string* getEinzigerContainer() const {
        return containerNamen.size() == 1 ? &*containerNamen.begin() : nullptr;
    }
};

// The set must pass `hatEinheitlicheUsb`.
MetaDatenartVZApp::IdentifierGruppe MetaDatenartVZApp::bildeGruppe(const IdentifierMenge& menge) const {
    IdentifierGruppe gruppe{{}, menge.begin()->getIndices().at(0), ersterUsbIndex(menge)};
    for (const IdentifierImpl& identifier : menge) {
        gruppe.containerNamen.insert(getWurzelContainerName(identifier));
        // The first index survives only while all members agree: first indices 1, 1 give 1, while
        // 1, 2, 1 give `kBeliebigerIndex`, which no later member can turn back.
        if (gruppe.ersterIndex != kBeliebigerIndex && gruppe.ersterIndex != identifier.getIndices().at(0)) {
            gruppe.ersterIndex = kBeliebigerIndex;
        }
    }
    return gruppe;
}

IdentifierMenge MetaDatenartVZApp::normalisiereIdentifier(const PIIdentifierMenge& menge) const {
    IdentifierMenge normalisiert;
    for (const IIdentifier* identifier : menge) {
        if (identifier == nullptr) {
            throw std::runtime_error("Ein Identifier fehlt.");
        }
        normalisiert.emplace(metaDataValidierung_->getUniqueName(identifier->getName()),
                             identifier->getIndices(), identifier->getUsbIndex());
    }
    return normalisiert;
}

std::vector<IdentifierImpl> MetaDatenartVZApp::alsPfadIdentifier(const IdentifierMenge& menge) const {
    std::vector<IdentifierImpl> mitPfad;
    for (const IdentifierImpl& identifier : menge) {
        mitPfad.emplace_back(metaDataValidierung_->getPfadName(identifier.getName()), identifier.getIndices(),
                             identifier.getUsbIndex());
    }
    return mitPfad;
}

std::string MetaDatenartVZApp::getWurzelContainerName(const IIdentifier& identifier) const {
    const MetaFeld* feld = felder_.sucheNachNameOderPfad(identifier.getName());
    const MetaContainer* wurzel = feld != nullptr ? feld->getWurzelContainer() : nullptr;
    return wurzel != nullptr ? wurzel->getName() : "";
}

const std::vector<MetaLokalePflichtInfo>& MetaDatenartVZApp::getPflichtInfos(
    const std::string& schluessel) const {
    return lese<std::vector<MetaLokalePflichtInfo>>(entity_, schluessel);
}

// Direction matters: each member of `menge` must be matched by a pattern in `muster`, while
// patterns may stay unmatched. An empty `menge` is covered by anything, and an empty `muster`
// covers only that.
bool MetaDatenartVZApp::istAbgedeckt(const IdentifierMenge& muster, const IdentifierMenge& menge) const {
    return std::ranges::all_of(menge, [&](const IdentifierImpl& identifier) {
        return std::ranges::any_of(muster, [&](const IdentifierImpl& eines) {
            return eines.passtAuf(identifier, metaDataValidierung_.get());
        });
    });
}

IdentifierMenge MetaDatenartVZApp::alleVordruckPflichtIdentifier() const {
    IdentifierMenge pflicht;
    for (const MetaFeld* feld : pflichtfelder_) {
        for (const std::uint32_t index : feld->getVordruckPflichtIndices()) {
            pflicht.insert(alleZeilen(*feld, index, kNichtVorhanden));
        }
    }
    return pflicht;
}

IdentifierMenge MetaDatenartVZApp::vordruckPflichtIdentifierFuerContainer(const std::string& container,
                                                                          std::int32_t ersterIndex,
                                                                          std::int32_t usbIndex) const {
    const auto gefragt = static_cast<std::uint32_t>(ersterIndex);
    IdentifierMenge pflicht;
    for (const auto& feld : felder_.getFelder()) {
        const MetaContainer* wurzel = feld->getWurzelContainer();
        if (wurzel == nullptr || wurzel->getName() != container) {
            continue;
        }
        for (const std::uint32_t index : feld->getVordruckPflichtIndices()) {
            // With required indices 1 and 3, asking for any index yields both occurrences, asking
            // for 3 yields one and asking for 2 none. A field required at any index yields the
            // occurrence asked for.
            if (gefragt == kBeliebigerIndex) {
                pflicht.insert(alleZeilen(*feld, index, usbIndex));
            } else if (index == kBeliebigerIndex || index == gefragt) {
                pflicht.insert(alleZeilen(*feld, gefragt, usbIndex));
            }
        }
    }
    return pflicht;
}

boost::any MetaDatenartVZApp::berechnePflichtFelder(const std::vector<boost::any>& parameter) const {
    try {
        const IdentifierMenge gegeben =
            normalisiereIdentifier(boost::any_cast<const PIIdentifierMenge&>(parameter.at(0)));
        // The empty set ends here as well, with the same empty answer as mixed USB indices.
        if (hatEinheitlicheUsb(gegeben)) {
            return uebergibKopien(alsPfadIdentifier(sammlePflichtFelder(gegeben)));
        }
    } catch (const std::exception&) {
        // Callers rely on the empty answer for every failure.
    }
    return {};
}

IdentifierMenge MetaDatenartVZApp::sammlePflichtFelder(const IdentifierMenge& gegeben) const {
    const IdentifierGruppe gruppe = bildeGruppe(gegeben);
    const std::string* container = gruppe.getEinzigerContainer();
    IdentifierMenge pflicht;
    // A single container narrows the search to its fields and to the shared first index; otherwise
    // the required indices of all `pflichtfelder_` count, without a USB index. `container` points
    // into `gruppe`, which must outlive its use.
    if (container != nullptr) {
        pflicht = vordruckPflichtIdentifierFuerContainer(*container, gruppe.ersterIndex, gruppe.usbIndex);
    } else {
        pflicht = alleVordruckPflichtIdentifier();
    }
    // Entries are read backwards: if the given fields are consequences of a row, the row's
    // condition fields are what is demanded.
    for (const MetaLokalePflichtInfo& info : getPflichtInfos(KEY_AdditivPflichtfeld)) {
        info.sammleFelderUmgekehrt(gegeben, gruppe.usbIndex, pflicht);
    }
    return pflicht;
}

boost::any MetaDatenartVZApp::berechnePflichtmengenPruefung(const std::vector<boost::any>& parameter) const {
    try {
        if (parameter.size() == 2) {
            const auto ganzes =
                normalisiereIdentifier(boost::any_cast<const PIIdentifierMenge&>(parameter[0]));
            const auto teil = normalisiereIdentifier(boost::any_cast<const PIIdentifierMenge&>(parameter[1]));
            return pruefePflichtmenge(ganzes, teil);
        }
    } catch (const std::invalid_argument&) {
        // This handler must stay ahead of the general one, which would also catch
        // `std::invalid_argument` and replace it.
        throw;
    } catch (const std::exception&) {
        // Every failure but an unknown field is reported as a wrong number of parameters.
    }
    throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
}

boost::any MetaDatenartVZApp::pruefePflichtmenge(const IdentifierMenge& ganzes,
                                                 const IdentifierMenge& teil) const {
    // Only a part that lies within the whole gets a yes or no; otherwise the answer is an empty
    // `boost::any`, which callers must tell apart from false.
    if (hatEinheitlicheUsb(ganzes) && hatEinheitlicheUsb(teil) && istAbgedeckt(ganzes, teil)) {
        return istPflichtmengeErfuellt(ganzes, teil);
    }
    return {};
}

bool MetaDatenartVZApp::istPflichtmengeErfuellt(const IdentifierMenge& ganzes,
                                                const IdentifierMenge& teil) const {
    if (istAbgedeckt(teil, ganzes) || enthaeltVordruckPflichtIdentifier(teil) ||
        erfuelltUnbedingteAdditivePflichtmenge(teil)) {
        return true;
    }
    const IdentifierGruppe gruppe = bildeGruppe(ganzes);
    if (const std::string* container = gruppe.getEinzigerContainer();
        container != nullptr &&
        (erfuelltVordruckPflichtmenge(teil, *container) || betrifftVordruckPflichtfeld(teil, *container))) {
        return true;
    }
    // Last, the consequences that the part triggers must by themselves cover the whole. `folge`
    // starts without the part, so its members count only if an entry demands them.
    IdentifierMenge folge;
    sammleAdditivPflichtfelder(teil, gruppe.usbIndex, folge);
    sammleAdditivPflichtmengen(teil, gruppe.usbIndex, folge);
    return istAbgedeckt(folge, ganzes);
}

bool MetaDatenartVZApp::enthaeltVordruckPflichtIdentifier(const IdentifierMenge& teil) const {
    return std::ranges::any_of(alleVordruckPflichtIdentifier(), [&](const IdentifierImpl& pflicht) {
        return std::ranges::any_of(teil, [&](const IdentifierImpl& gegeben) {
            const IndexListe& indices = gegeben.getIndices();
            // Indices are compared for equality, not with `passtAuf`, and those between first and
            // last are ignored. For a field with two maxima that is required at 1, the identifier
            // [1, any] matches and [1, 4] does not.
            return gegeben.getName() == pflicht.getName() && indices.at(0) == pflicht.getIndices().front() &&
                   indices.back() == pflicht.getIndices().back();
        });
    });
}

bool MetaDatenartVZApp::erfuelltUnbedingteAdditivePflichtmenge(const IdentifierMenge& teil) const {
    return std::ranges::any_of(getPflichtInfos(KEY_AdditivPflichtmenge), [&](const auto& info) {
        // `kNichtVorhanden` leaves patterns with a free USB index without one, whatever index the
        // part carries.
        return info.isAdditivOhneBedingung() && info.isErfuelltFuer(teil, kNichtVorhanden);
    });
}

bool MetaDatenartVZApp::erfuelltVordruckPflichtmenge(const IdentifierMenge& teil,
                                                     const std::string& container) const {
    return std::ranges::any_of(getPflichtInfos(KEY_VordruckPflichtmenge), [&](const auto& info) {
        // Here all condition fields of a row must be given, whereas `betrifftVordruckPflichtfeld`
        // is content with one.
        return info.getName() == container && info.isErfuelltFuer(teil, ersterUsbIndex(teil));
    });
}

bool MetaDatenartVZApp::betrifftVordruckPflichtfeld(const IdentifierMenge& teil,
                                                    const std::string& container) const {
    return std::ranges::any_of(getPflichtInfos(KEY_VordruckPflichtfeld), [&](const auto& info) {
        return info.betrifft(teil, container, ersterUsbIndex(teil));
    });
}

void MetaDatenartVZApp::sammleAdditivPflichtfelder(const IdentifierMenge& teil, std::int32_t usbIndex,
                                                   IdentifierMenge& gesammelt) const {
    for (const MetaLokalePflichtInfo& info : getPflichtInfos(KEY_AdditivPflichtfeld)) {
        // One given condition field is enough to trigger a row here; `sammleAdditivPflichtmengen`
        // needs all of them.
        info.sammleFelderTeilmenge(teil, usbIndex, gesammelt);
    }
}

void MetaDatenartVZApp::sammleAdditivPflichtmengen(const IdentifierMenge& teil, std::int32_t usbIndex,
                                                   IdentifierMenge& gesammelt) const {
    for (const MetaLokalePflichtInfo& info : getPflichtInfos(KEY_AdditivPflichtmenge)) {
        info.sammleFelder(teil, usbIndex, gesammelt);
    }
}

}  // namespace noktrarules_27_0
