/*
 * Evaluates required sets by expanding their patterns into concrete rows. The constructor gathers
 * the positions that are free in either list; a query then takes the smallest and largest given
 * index at each of these, runs through the combinations in between, and fills both lists from the
 * same row, so that condition and consequence speak of the same occurrence. The queries differ in
 * the test they apply to a row and in what they take from it. Coverage is decided by the
 * `MetaDatenartVZApp`, which also gives access to the field maxima.
 */
#include "comp/noktrarules/meta/required/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <utility>

#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IndexKombinationen.h"

namespace noktrarules_27_0 {

namespace {

/// Fills a free position that no given identifier reaches, so that its patterns match nothing.
constexpr std::int32_t kUnerreicht = -9;

IdentifierMenge erzeugeIdentifierListe(const std::vector<IdentifierMuster>& muster, const IndexListe& zeile,
                                       std::int32_t usbIndex) {
    IdentifierMenge menge;
    for (const IdentifierMuster& eines : muster) {
        menge.insert(eines.erzeugeIdentifierImpl(zeile, usbIndex));
    }
    return menge;
}

}  // namespace

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const MetaDatenartVZApp* app, MusterListe folgeFelder,
                                             MusterListe bedingungsFelder,
                                             std::string_view bereichErsterIndex,
                                             std::string_view bereichLetzterIndex)
    : folgeFelder_(std::move(folgeFelder)),
      bedingungsFelder_(std::move(bedingungsFelder)),
      bereichErsterIndex_(parseBereich(bereichErsterIndex)),
      bereichLetzterIndex_(parseBereich(bereichLetzterIndex)),
      app_(app) {
    // The parameters have been moved from, so the members are read. `A[1,-1]` and `B[-1,-1]`
    // together give the positions 0 and 1.
    for (const MusterListe* liste : {&folgeFelder_, &bedingungsFelder_}) {
        for (const IdentifierMuster& muster : *liste) {
            freiePositionen_.merge(muster.getFreieIndexPositionen());
        }
    }
}

MetaLokalePflichtInfo::Bereich MetaLokalePflichtInfo::parseBereich(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::vector<std::string> teile = split(text, '-');
    teile.resize(2);  // A missing maximum then fails like an empty one.
    return {zuIntStrikt(teile[0]), zuIntStrikt(teile[1])};
}

bool MetaLokalePflichtInfo::passtPosition(std::size_t position, const IdentifierImpl& identifier) const {
    const IndexListe& indices = identifier.getIndices();
    if (position >= indices.size()) {
        return false;
    }
    // The first position is checked against the first range alone, even when it is also the last.
    // Indices in the middle pass without a check, and only a last index beyond position 0 meets
    // the last range.
    if (position == 0) {
        return bereichErsterIndex_.enthaelt(indices.front());
    }
    return position + 1 < indices.size() || bereichLetzterIndex_.enthaelt(indices.back());
}

IndexKombinationen MetaLokalePflichtInfo::erzeugeKombinationen(const IdentifierMenge& gegeben) const {
    // Positions that are free in no pattern stay at 1 to 1, so they add no rows, and no pattern
    // takes its index from them. Without free positions one row remains, and the patterns keep
    // their own indices.
    IndexListe von(freiePositionen_.empty() ? 1 : *freiePositionen_.rbegin() + 1, 1);
    IndexListe bis = von;
    for (const std::int32_t position : freiePositionen_) {
        std::set<std::int32_t> indices;
        for (const IdentifierImpl& identifier : gegeben) {
            if (passtPosition(position, identifier)) {
                indices.insert(identifier.getIndices()[position]);
            }
        }
        // The span includes gaps: given indices 1 and 4 make the rows 1, 2, 3 and 4. Spans at
        // several positions multiply, so 1 to 2 with 1 to 3 gives six rows.
        von[position] = indices.empty() ? kUnerreicht : *indices.begin();
        bis[position] = indices.empty() ? kUnerreicht : *indices.rbegin();
        // A range bounds the first index. A later one is unbounded where it lies inside a caller's
        // identifier, and an index as large as the caller likes would make as many rows, so the fields'
        // maxima bound it.
        const std::optional<std::int32_t> maximum =
            position > 0 ? hoechsterIndexDerFelder(position) : std::nullopt;
        if (maximum) {
            // The upper end never drops below the lower, so a row remains: 2 to 500 with maximum
            // 10 becomes 2 to 10, and 20 to 500 becomes 20 to 20.
            bis[position] = std::max(von[position], std::min(bis[position], *maximum));
        }
    }
    return {von, bis};
}

std::optional<std::int32_t> MetaLokalePflichtInfo::hoechsterIndexDerFelder(std::int32_t position) const {
    std::optional<std::int32_t> hoechster;
    for (const MusterListe* liste : {&folgeFelder_, &bedingungsFelder_}) {
        for (const IdentifierMuster& muster : *liste) {
            const IndexListe& indices = muster.getIndices();
            const IMetaFeld* feld = app_->sucheFeldNachUniqueName(muster.getName());
            // The length is tested before the access, as patterns may have different numbers of
            // indices. A position that a pattern fixes takes nothing from the row, so its field's
            // maximum is ignored.
            if (!std::cmp_less(position, indices.size()) || indices[position] != kFreierIndex ||
                feld == nullptr) {
                continue;
            }
            const auto* maxIndices = leseFallsGesetzt<std::vector<long>>(*feld, MetaFeld::KEY_MaxIndices);
            if (maxIndices != nullptr && std::cmp_less(position, maxIndices->size())) {
                // The largest maximum wins, so that no field loses rows it can hold: maxima 5 and
                // 9 give 9.
                hoechster =
                    std::max(hoechster.value_or(0), static_cast<std::int32_t>((*maxIndices)[position]));
            }
        }
    }
    return hoechster;
}

template <typename Besucher>
bool MetaLokalePflichtInfo::besucheZeilen(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                                          Besucher besuche) const {
    const IndexKombinationen kombinationen = erzeugeKombinationen(gegeben);
    for (auto zeilen = kombinationen.begin(); zeilen.isGueltig();) {
        const IndexListe zeile = zeilen.next();
        // The row is handed over as a temporary, so a visitor that takes it by value may empty its
        // sets with `merge`.
        if (besuche(Zeile{erzeugeIdentifierListe(folgeFelder_, zeile, usbIndex),
                          erzeugeIdentifierListe(bedingungsFelder_, zeile, usbIndex)})) {
            return true;
        }
    }
    return false;
}

bool MetaLokalePflichtInfo::ueberschneidet(const IdentifierMenge& eine, const IdentifierMenge& andere) const {
    const IMetaDataValidierung* meta = app_->getMetaDataValidierung();
    // `passtAuf` is asked both ways, so it does not matter which side holds the wider identifier.
    // With either set empty the answer is false.
    return std::ranges::any_of(eine, [&](const IdentifierImpl& x) {
        return std::ranges::any_of(
            andere, [&](const IdentifierImpl& y) { return x.passtAuf(y, meta) || y.passtAuf(x, meta); });
    });
}

void MetaLokalePflichtInfo::sammleFelder(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                                         IdentifierMenge& gesammelt) const {
    besucheZeilen(gegeben, usbIndex, [&](Zeile zeile) {
        // An entry without condition fields passes for every row, since nothing is left to cover.
        if (app_->istAbgedeckt(gegeben, zeile.bedingung)) {
            gesammelt.merge(zeile.folge);
        }
        // False keeps the visit going, as rows after a hit may add more.
        return false;
    });
}

void MetaLokalePflichtInfo::sammleFelderTeilmenge(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                                                  IdentifierMenge& gesammelt) const {
    besucheZeilen(gegeben, usbIndex, [&](Zeile zeile) {
        // Unlike coverage, an overlap needs a condition field, so an entry without any adds
        // nothing.
        if (ueberschneidet(zeile.bedingung, gegeben)) {
            gesammelt.merge(zeile.folge);
        }
        return false;
    });
}

void MetaLokalePflichtInfo::sammleFelderUmgekehrt(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                                                  IdentifierMenge& gesammelt) const {
    besucheZeilen(gegeben, usbIndex, [&](Zeile zeile) {
        // All given fields must be consequences of the same row: with X and Y given, a row that
        // demands only X adds nothing.
        if (app_->istAbgedeckt(zeile.folge, gegeben)) {
            gesammelt.merge(zeile.bedingung);
        }
        return false;
    });
}

bool MetaLokalePflichtInfo::isErfuelltFuer(const IdentifierMenge& gegeben, std::int32_t usbIndex) const {
    return besucheZeilen(gegeben, usbIndex,
                         [&](const Zeile& zeile) { return app_->istAbgedeckt(gegeben, zeile.bedingung); });
}

bool MetaLokalePflichtInfo::betrifft(const IdentifierMenge& gegeben, const std::string& name,
                                     std::int32_t usbIndex) const {
    const auto betroffen = [&](const Zeile& zeile) { return ueberschneidet(gegeben, zeile.bedingung); };
    // The name is compared first, so entries with another name build no rows.
    return name == name_ && besucheZeilen(gegeben, usbIndex, betroffen);
}

MetaLokalePflichtInfo erzeugePflichtmenge(const MetaDatenartVZApp* app,
                                          std::vector<IdentifierMuster> folgeFelder,
                                          std::vector<IdentifierMuster> bedingungsFelder,
                                          std::string_view bereichErsterIndex,
                                          std::string_view bereichLetzterIndex) {
    return {app, std::move(folgeFelder), std::move(bedingungsFelder), bereichErsterIndex,
            bereichLetzterIndex};
}

MetaLokalePflichtInfo erzeugeAdditivePflichtmenge(const MetaDatenartVZApp* app,
                                                  std::vector<IdentifierMuster> folgeFelder,
                                                  std::vector<IdentifierMuster> bedingungsFelder,
                                                  std::string_view bereichErsterIndex,
                                                  std::string_view bereichLetzterIndex) {
    MetaLokalePflichtInfo info(app, std::move(folgeFelder), std::move(bedingungsFelder), bereichErsterIndex,
                               bereichLetzterIndex);
    info.additiv_ = true;
    return info;
}

MetaLokalePflichtInfo erzeugeBenanntePflichtmenge(const MetaDatenartVZApp* app,
                                                  std::vector<IdentifierMuster> bedingungsFelder,
                                                  std::string name, std::string_view bereichErsterIndex) {
    // The empty text makes the last range 0-0, so a free last position after the first accepts
    // only index 0.
    MetaLokalePflichtInfo info(app, {}, std::move(bedingungsFelder), bereichErsterIndex, "");
    info.name_ = std::move(name);
    return info;
}

}  // namespace noktrarules_27_0
