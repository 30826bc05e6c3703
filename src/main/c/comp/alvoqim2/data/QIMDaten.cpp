/*
 * Keeps the values of one payload block by field address and answers lookups, paths and walks over
 * them. setWert enters an address into the shared pool once and files the text in the block's own
 * map under a pointer to that entry. Reads go through sucheFeld, which compares addresses by
 * content, so a caller's own identifier object finds the value without being copied.
 */
#include "comp/alvoqim2/data/QIMDaten.h"

#include <string_view>

#include "comp/alvoqim2/Log.h"
#include "comp/util/StringHelpers.h"

namespace alvo::qim2 {

namespace {

std::string_view getrimmt(std::string_view text) {
    const std::size_t letztes = text.find_last_not_of(util::kBlanks);
    // Empty text and text of nothing but blanks end here, so the search from the front below is
    // sure to find something. For "  F \n" both searches give 2, and the length is 2 + 1 - 2 = 1.
    if (letztes == std::string_view::npos) {
        return {};
    }
    const std::size_t erstes = text.find_first_not_of(util::kBlanks);
    return text.substr(erstes, letztes + 1 - erstes);
}

std::string indexText(const rules::IndexListe& indices) {
    std::string text;
    for (const std::int32_t index : indices) {
        text += concat(text.empty() ? "" : ", ", index);
    }
    return text;
}

}  // namespace

QIMDaten::QIMDaten(std::string basisPfad, std::shared_ptr<IdentifierPool> pool)
    : basisPfad_(std::move(basisPfad)), pool_(std::move(pool)) {}

std::string QIMDaten::getWert(const rules::IIdentifier* feld) const {
    if (feld == nullptr) {
        return {};
    }
    const QIMDatenIterator treffer = sucheFeld(*feld);
    // A missing field and a field with an empty value both give ""; istFeldVorhanden tells them
    // apart.
    return treffer.hasNext() ? treffer.getWert() : std::string();
}

// The last element takes the last index; those above it take the others from the front, and then "*".
std::string QIMDaten::getFeldPfad(const rules::IIdentifier* feld) const {
    if (feld == nullptr) {
        return {};
    }
    const std::string_view name = feld->getName();
    const rules::IndexListe& indices = feld->getIndices();
    std::string pfad = basisPfad_;
    std::size_t ebene = 0;
    // With the indices 1, 7 the name "/A/B/C" adds "/A[1]/B[*]/C[7]"; with 1, 2, 7 it adds
    // "/A[1]/B[2]/C[7]". A name without "/" leaves the base path as it is.
    for (std::size_t anfang = name.find('/'); anfang != std::string_view::npos; ++ebene) {
        const std::size_t ende = name.find('/', anfang + 1);
        pfad += name.substr(anfang, ende - anfang);
        if (ende == std::string_view::npos && !indices.empty()) {
            pfad += concat('[', indices.back(), ']');
        } else if (ebene + 1 < indices.size()) {
            // The + 1 holds the last index back for the last element.
            pfad += concat('[', indices[ebene], ']');
        } else {
            pfad += "[*]";
        }
        anfang = ende;
    }
    return pfad;
}

std::string_view QIMDaten::getEmpfaengerGetrimmt() const {
    return getrimmt(empfaenger_);
}

std::string_view QIMDaten::getEmpfaengerIdGetrimmt() const {
    return getrimmt(empfaengerId_);
}

rules::IDatenIterator* QIMDaten::createIterator() const {
    return new QIMDatenIterator(werte_.begin(), werte_.end());
}

void QIMDaten::setWert(const rules::IIdentifier& feld, std::string wert) {
    // Searching by key first means that an identifier is built only when the pool lacks it.
    auto kennung = pool_->find(QIMIdentifier::schluesselVon(feld));
    if (kennung == pool_->end()) {
        kennung = pool_->emplace(feld).first;
    }
    // The address stays good because a std::set does not move its elements and pool_ keeps the set
    // alive. A second value for the same field replaces the first.
    werte_.insert_or_assign(&*kennung, std::move(wert));
}

iface::IPrintDatenIterator* QIMDaten::createPrintIterator() const {
    return new QIMDatenIterator(werte_.begin(), werte_.end());
}

void QIMDaten::logContent(iface::IPluginLogger* logger) const {
    if (logger == nullptr || !logger->isEnabled(Level::Debug)) {
        return;
    }
    logTo(logger, Level::Debug, "QIMDaten  Nutzdaten mit ", werte_.size(), " Feldern.");
    for (const auto& [feld, wert] : werte_) {
        logTo(logger, Level::Debug, "QIMDaten  ", feld->getName(), " (", indexText(feld->getIndices()),
              "), Usb: ", feld->getUsbIndex(), ", Index Lieferung: ", feld->getNamensraum());
    }
}

bool QIMDaten::istFeldVorhanden(const rules::IIdentifier& feld) const {
    return sucheFeld(feld).hasNext();
}

QIMDatenIterator QIMDaten::sucheFeld(const rules::IIdentifier& feld) const {
    return {werte_.find(QIMIdentifier::schluesselVon(feld)), werte_.end()};
}

}  // namespace alvo::qim2
