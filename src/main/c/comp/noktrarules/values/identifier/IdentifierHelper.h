#pragma once

#include <cstddef>
#include <map>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

/// Identifiers and identifier patterns, grouped by their field name.
using IdentifierNachName = std::map<std::string, std::set<IdentifierImpl>>;

IdentifierNachName gruppiereNachName(const std::set<IdentifierImpl>& identifier);

/// Whether one of `relevante` is the identifier or covers it as a pattern. Null restricts nothing.
bool isRelevantOderAlle(const IdentifierSicht& identifier, const IdentifierNachName* relevante);

/// The same instance under the field's unique name. An unknown field throws `std::invalid_argument`.
IdentifierImpl erzeugeIdentifierFuerMeta(const IIdentifier& quelle, const IMetaDataValidierung* meta);

/// Appends the USB index and the indices to `zeile`.
void erzeugeIndexZeile(const IdentifierSicht& identifier, IndexListe& zeile);

/// The index row without its last index.
IndexListe erzeugeIndexRaster(const IdentifierSicht& identifier);

/// Throws `std::runtime_error` for an identifier without indices.
std::int32_t letzterIndex(const IdentifierSicht& identifier);

/// Positions count from 0. Both throw `std::runtime_error` for one that the list does not have.
void pruefeIndexPosition(IndexSicht indices, std::size_t position);
std::int32_t indexAn(IndexSicht indices, std::size_t position);

/// The shorter list comes first; lists of one length are ordered by their first difference.
bool indexlisteKleiner(const IndexListe& a, const IndexListe& b);

/// Whether the lists have one length, reach beyond `start` and agree from there on.
bool gleichAb(const IndexListe& a, const IndexListe& b, std::size_t start);

/// Deletes the elements and empties the list.
template <typename Element>
void loescheAlle(std::vector<Element*>& elemente) {
    for (const Element* element : elemente) {
        delete element;
    }
    elemente.clear();
}

}  // namespace noktrarules_27_0
