/*
 * Turns the payload block behind a print view into fields that print classes can look up by name.
 * The constructor walks the view once and indexes its identifiers; values are read only when
 * `getDataField` asks for one, and anew each time. That call first gathers the content, then
 * derives the property list from it, and finally joins both in one field object. The view is
 * borrowed and its identifiers are kept as plain pointers, so both must outlive this service.
 */
#include "host/api/print/DataSetServiceALVODataImpl.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "host/api/print/VariableNames.h"

namespace alvo::print2 {

namespace {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintIdentifier;

/// Every other field type is the name of a predefined type.
constexpr std::string_view kGeneralTypes[] = {
    "String",
    "Zahl",
    "GeldBetragMitCent",
    "GeldBetragOhneCent",
    "Datum",
    "DatumBereich",
    "Ja",
    "JaNein",
    "Enumeration",
    "NichtAbgeschlosseneEnumeration",
};

// Turns "dd.MM.yyyy" into "TT.MM.JJJJ"; the month letters are the same in both notations. Each d
// and y is replaced, wherever it stands in the pattern.
std::string withGermanLetters(std::string datePattern) {
    std::ranges::replace(datePattern, 'd', 'T');
    std::ranges::replace(datePattern, 'y', 'J');
    return datePattern;
}

DataField::Content readContent(const IPrintDaten& daten, const IPrintIdentifier& feld) {
    DataField::Content content{.kennung = feld.getName(),
                               .wert = daten.getWert(feld),
                               .feldformat = daten.getFeldtyp(feld),
                               .sachbereich = daten.getSachbereich(feld),
                               .kennzahl = daten.getKennzahl(feld),
                               .nachkommastellen = daten.getNachkommastellen(feld)};
    // Only dates have a format; asking another field for it throws.
    if (content.feldformat.starts_with("Datum")) {
        content.datumsformat = withGermanLetters(daten.getFormat(feld));
    }
    // A type outside the general list is itself the predefined type's name, so it is passed on in
    // both members.
    if (std::ranges::count(kGeneralTypes, content.feldformat) == 0) {
        content.vordefinierterTyp = content.feldformat;
    }
    return content;
}

std::vector<PropertyInfo> readProperties(const IPrintDaten& daten, const IPrintIdentifier& feld,
                                         const DataField::Content& content) {
    using Names = DataItemSetALVOData2;
    std::vector<PropertyInfo> properties{
        {Names::PROPERTY_FELDKENNUNG, content.kennung},
        {Names::PROPERTY_WERT, content.wert},
        {Names::PROPERTY_WERTLAENGE, static_cast<unsigned>(content.wert.size())},
        {Names::PROPERTY_FELDFORMAT, content.feldformat},
        {Names::PROPERTY_FORMAT, content.datumsformat},
        {Names::PROPERTY_ANZAHLNACHKOMMASTELLEN, content.nachkommastellen},
        {Names::PROPERTY_KENNZAHL, content.kennzahl},
        {Names::PROPERTY_SACHBEREICH, content.sachbereich},
        {Names::PROPERTY_SONDERDRUCK, daten.getSonderdruck(feld)},
        {Names::PROPERTY_ERSTE_SEITE_FELD, daten.istErsteSeiteFeld(feld) ? 1 : 0},
        {Names::PROPERTY_UNTERSACHBEREICH, feld.getUsbIndex()},
    };
    // With the indices {2, 5}, the first property gets 2, the second 5, and the numbered ones 2
    // under suffix 1 and 5 under suffix 2. A single index serves as both front and back; without
    // indices none of these properties exist.
    const std::vector<std::int32_t>& indices = feld.getIndices();
    if (!indices.empty()) {
        properties.push_back({Names::PROPERTY_LFDNR_VORDRUCK, indices.front()});
        properties.push_back({Names::PROPERTY_MZI, indices.back()});
    }
    for (std::size_t level = 0; level < indices.size(); ++level) {
        properties.push_back({Names::PROPERTY_INDEX + std::to_string(level + 1), indices[level]});
    }
    return properties;
}

}  // namespace

DataSetServiceALVODataImpl::DataSetServiceALVODataImpl(const IPrintDaten* printDaten)
    : printDaten_(printDaten) {
    // The index stays empty without a view, so lookups fail before they would dereference the null
    // pointer.
    if (printDaten_ == nullptr) {
        return;
    }
    for (const std::unique_ptr<plugin2::iface::IPrintDatenIterator> value(printDaten_->createIterator());
         value->hasNext(); value->next()) {
        // `emplace` leaves an existing entry alone, which is what makes the first instance of a
        // repeated name win.
        identifiers_.emplace(value->getIdentifier()->getName(), value->getIdentifier());
    }
}

bool DataSetServiceALVODataImpl::getDataField(const std::string& kennung,
                                              BaseIntrusivePtr<DataField>& field) const {
    const auto entry = identifiers_.find(kennung);
    if (entry == identifiers_.end()) {
        return false;
    }
    DataField::Content content = readContent(*printDaten_, *entry->second);
    // Must come before the next line, which moves `content` away.
    auto item = makeObject<DataItem>(readProperties(*printDaten_, *entry->second, content));
    field = makeObject<DataItemDataField>(std::move(content), std::move(item));
    return true;
}

bool DataSetServiceALVODataImpl::hasFieldBelow(const std::string& pathPrefix) const {
    // Keys are sorted, so if any starts with the prefix, the first one not less than it does, and
    // one comparison is enough. The match is by characters, not path steps: "A/B" also finds
    // "A/BC".
    const auto entry = identifiers_.lower_bound(pathPrefix);
    return entry != identifiers_.end() && entry->first.starts_with(pathPrefix);
}

}  // namespace alvo::print2
