/*
 * Publishes the properties of a field's data item as local variables of the template.
 * beginIteration reads the export mode from the parameters and, for Mapping, fills the table of
 * names. Each beginField then walks the item's properties, asks mapPropertyName for the variable
 * and stores the value under it. The mode and the table are kept between callbacks, so
 * beginIteration has to come before the fields it is meant for.
 */
#include "comp/alvoqim2/print/attendants/PropertyPublisherAttendant.h"

#include <memory>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/Lookup.h"
#include "comp/util/StringHelpers.h"
#include "host/api/print/VariableNames.h"

namespace alvo::print2 {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

using Names = DataItemSetALVOData2;

// The type held in the property picks the setter: an int 3 is stored as a number and not as the
// text "3". A value of a type not listed here is left out with a warning.
void publish(const PropertyInfo& property, const std::string& variable, FormatStateVariables& locals) {
    if (const auto* text = std::get_if<std::string>(&property.value)) {
        locals.setStringVariable(variable, *text);
    } else if (const auto* number = std::get_if<int>(&property.value)) {
        locals.setIntVariable(variable, *number);
    } else if (const auto* count = std::get_if<unsigned>(&property.value)) {
        locals.setUnsignedVariable(variable, *count);
    } else {
        log(Level::Warning, "Property nicht exportiert: ", property.name);
    }
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState* /*state*/, Group* /*group*/) {
    const TraceScope trace(Level::Trace, "alvo::print2::PropertyPublisherAttendant::beginIteration");
    const SimplyTypedMap* parameters = getParameters();
    if (parameters == nullptr) {
        log(Level::Error, "Keine Parameter vorhanden - Exportmodus DURCHREICHEN wird verwendet");
    }
    // Null parameters read as "", so the error above needs no return and ends in Durchreichen.
    // Case does not matter, "mapping" works too; other texts fall back to Durchreichen without a
    // message.
    if (util::toUpper(parameterText(parameters, "exportModus")) == "MAPPING") {
        modus_ = ExportModus::Mapping;
        initMapping();
    } else {
        modus_ = ExportModus::Durchreichen;
    }
}

void PropertyPublisherAttendant::beginField(FormatState* state, Field* /*element*/, DataField* field) {
    const TraceScope trace(Level::Trace, "alvo::print2::PropertyPublisherAttendant::beginField");
    const VariablesPtr locals = localVariables(state);
    const AbstractDataItem* item = dataItemOf(field);
    // Both lookups have run by now, so the log names both misses if both occur.
    if (!locals || item == nullptr) {
        return;
    }
    // The iterator is created for this call and freed with it.
    const std::unique_ptr<PropertyInfoIterator> properties(item->createPropertyInfoIterator());
    while (properties->hasNext()) {
        const PropertyInfo& property = properties->next();
        // A property without a variable name is skipped, and the loop goes on with the next one.
        if (std::string variable; mapPropertyName(property.name, variable)) {
            publish(property, variable, *locals);
        } else {
            log(Level::Error, "Fehlende Information, worunter die Property [", property.name,
                "] veroeffentlicht werden soll - wird ignoriert");
        }
    }
}

void PropertyPublisherAttendant::initMapping() {
    const TraceScope trace(Level::Trace, "alvo::print2::PropertyPublisherAttendant::initMapping");
    // The assignment replaces the whole table, so a further iteration starts from the same
    // entries.
    variables_ = {
        {Names::PROPERTY_FELDKENNUNG, "feld.kennung"},
        {Names::PROPERTY_KENNZAHL, "feld.kennzahl"},
        {Names::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
        {Names::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
        {Names::PROPERTY_MZI, "feld.mzi"},
        {Names::PROPERTY_SACHBEREICH, "feld.sachbereich"},
        {Names::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
        {Names::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
        {Names::PROPERTY_WERT, "feld.wert"},
        {Names::PROPERTY_WERTLAENGE, "feld.wert.laenge"},
        {Names::PROPERTY_FORMAT, "feld.format"},
        {Names::PROPERTY_ANZAHLNACHKOMMASTELLEN, "feld.anzahlNachkommastellen"},
        {Names::PROPERTY_INDEX, "feld.index."},
        // Whatever their names say, these two are published like the others.
        {Names::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
        {Names::PROPERTY_ERSTE_SEITE_FELD, "feld.ersteSeiteFeld.wird.nicht.exportiert"},
    };
}

bool PropertyPublisherAttendant::mapPropertyName(const std::string& property, std::string& variable) {
    switch (modus_) {
        case ExportModus::Durchreichen:
            // The property's own name serves as the variable name, and the table is not consulted.
            variable = property;
            return true;
        case ExportModus::Mapping:
            return findMapping(property, variable);
    }
    // Reached only when modus_ holds neither of the two modes; false makes beginField skip the
    // property.
    log(Level::Error, "Unbekannter Exportmodus: ", static_cast<std::int32_t>(modus_));
    return false;
}

bool PropertyPublisherAttendant::findMapping(std::string_view property, std::string& variable) const {
    // One entry serves the indices of all nesting levels; the level is carried over.
    const std::string_view key =
        property.starts_with(Names::PROPERTY_INDEX) ? Names::PROPERTY_INDEX : property;
    // A name made of PROPERTY_INDEX and "2" is looked up by the prefix alone; the rest, "2", is
    // then appended to "feld.index." and gives "feld.index.2". Other names are looked up whole, so
    // their rest is empty and the entry is used as it stands.
    const auto entry = variables_.find(key);
    if (entry == variables_.end()) {
        // `variable` is left untouched here.
        return false;
    }
    variable = concat(entry->second, property.substr(key.size()));
    return true;
}

}  // namespace alvo::print2
