/*
 * Fills the local variables that the template prints, one callback for each place in the form. The
 * start of a block or of a multi-block row sets a flag in the local store; the next beginField
 * finds it, writes the space before the first field and takes the flag back. It then publishes the
 * Sachbereich, the formatted value and the Kennzahl. The flag lives in the store and not in this
 * object, so it is subject to the store's scope.
 */
#include "comp/alvoqim2/print/attendants/BasicIteratorAttendant.h"

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/formatter/FormatterCache.h"
#include "comp/util/Conversions.h"
#include "host/api/print/VariableNames.h"

namespace alvo::print2 {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

// Ends the errors that the two protected getters log: here a miss is not fatal.
constexpr char kFolge[] = "wird ignoriert";

// 1 from the start of a block or row until its first field, then 0.
constexpr char kVarErstesFeld[] = "setzeAbstandVorErstemFeld";
constexpr char kVarAbstand[] = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr char kDefaultAbstand[] = "5";

void spaceFirstField(FormatStateVariables& locals) {
    // A flag that was never set counts like 0: no space.
    if (int erstesFeld = 0; !locals.getIntVariable(kVarErstesFeld, erstesFeld) || erstesFeld != 1) {
        return;
    }
    // This preset is what goes out when the page description does not define a distance.
    std::string abstand = kDefaultAbstand;
    if (!locals.getStringVariable(kVarAbstand, abstand)) {
        log(Level::Debug, "Abstandswert nicht als Variable '", kVarAbstand,
            "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", abstand);
    }
    locals.setStringVariable("haru.platzDavor", abstand);
    // Further fields that see this store now get no space, until beginBlock or beginMultiBlock
    // sets the flag to 1 again.
    locals.setIntVariable(kVarErstesFeld, 0);
}

void setAndLog(FormatStateVariables& locals, const char* variable, const std::string& text) {
    locals.setStringVariable(variable, text);
    log(Level::Debug, '\t', variable, "\t:\t", text);
}

}  // namespace

void BasicIteratorAttendant::beginBlock(FormatState* state, Group* /*block*/) {
    const TraceScope trace(Level::Trace, "alvo::print2::BasicIteratorAttendant::beginBlock");
    if (const VariablesPtr locals = localVariables(state)) {
        setzeAbstandVorErstemFeld(locals);
    }
}

void BasicIteratorAttendant::beginField(FormatState* state, Field* /*element*/, DataField* field) {
    const TraceScope trace(Level::Trace, "alvo::print2::BasicIteratorAttendant::beginField");
    const VariablesPtr locals = localVariables(state);
    if (!locals) {
        return;
    }
    log(Level::Debug, "Befuellung des Contexts mit Context-ID=", locals->getContextId(),
        "mit Werten aus Feld mit Kennung = ", field->getKennung());
    spaceFirstField(*locals);

    // Set for every field, with or without a Sachbereich.
    locals->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, "99");
    if (field->hatSachbereich()) {
        setAndLog(*locals, PRINT_OUTPUT_VAR_FIELD_SB, field->getSachbereich());
    } else {
        log(Level::Debug, "Kein Sachbereich fuer Feld mit ID=", field->getKennung(), " gesetzt");
    }

    std::string value;
    std::string plainText;
    // The raw pointer turns into a counted one for this call. The caller's own reference keeps the
    // field alive when that count drops again, and the lines below still use the field.
    formatFieldValue(state, field, &value, &plainText);
    locals->setStringVariable(PRINT_OUTPUT_VAR_FIELD_VALUE, value);

    // The display value above is published in any case, the plain text only along with a Kennzahl.
    if (field->hatKennzahl()) {
        setAndLog(*locals, PRINT_OUTPUT_VAR_FIELD_KZ, field->getKennzahl());
        locals->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE, plainText);
    } else {
        log(Level::Debug, "Keine Kennzahl fuer Feld mit ID=", field->getKennung(), " gesetzt");
    }
}

void BasicIteratorAttendant::beginPrintout(FormatState* state, Group* vordruck, unsigned printoutNumber) {
    const TraceScope trace(Level::Trace, "alvo::print2::BasicIteratorAttendant::beginPrintout");
    // A missing store is reported by getVariables as ignored, and the walk goes on without these
    // two variables.
    if (VariablesPtr locals; getVariables(state, FormatState::kLocalScope, locals)) {
        locals->setStringVariable("vordrucknr", util::toString(printoutNumber));
        locals->setStringVariable("vordruck.name", vordruck->getTemplate()->getName());
    }
}

void BasicIteratorAttendant::beginSubArea(FormatState* state, Group* /*group*/, int subArea) {
    const TraceScope trace(Level::Trace, "alvo::print2::BasicIteratorAttendant::beginSubArea");
    if (VariablesPtr locals; getVariables(state, FormatState::kLocalScope, locals)) {
        locals->setStringVariable("untersachbereich.aktuellerUSB", util::toString(subArea));
    }
}

void BasicIteratorAttendant::beginMultiBlock(FormatState* state, Group* /*group*/, int rowIndex) {
    const TraceScope trace(Level::Trace, "alvo::print2::BasicIteratorAttendant::beginMultiBlock");
    if (VariablesPtr locals; getVariables(state, FormatState::kLocalScope, locals)) {
        locals->setStringVariable("mzibereich.aktuellerMZI", util::toString(rowIndex));
        // Each row starts like a block of its own, so the first field of row 2 gets the space just
        // as that of row 1 does.
        setzeAbstandVorErstemFeld(locals);
    }
}

void BasicIteratorAttendant::formatFieldValue(FormatState* state, BaseIntrusivePtr<DataField> field,
                                              std::string* value, std::string* plainText) {
    using namespace businesslogic::formatter;

    std::string formatName = field->getFeldformat();
    const Formatter* formatter = getFormatter(formatName);

    // The context is given a bare pointer; the `field` parameter holds the reference while the
    // formatter works.
    FieldContext context(field.get());
    context.setVeranlagungszeitraum(getVeranlagungszeitraum(state));
    context.setFormatState(state);
    // Without the service the value is still formatted, but the context then carries no print
    // data.
    if (DataSetServicePtr service; getDataSetService(state, service)) {
        context.setPrintDaten(service->getPrintDaten());
    } else {
        log(Level::Error, "DataSetService nicht gefunden - wird ignoriert");
    }
    *value = formatter->format(context, plainText);
}

bool BasicIteratorAttendant::getDataSetService(FormatState* state, DataSetServicePtr& service) {
    return findDataSetService(state, service, kFolge);
}

bool BasicIteratorAttendant::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                          VariablesPtr& variables) {
    return findVariables(state, scope, variables, kFolge);
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(FormatState* state) {
    // Stays "" without a local store, and formatFieldValue passes that on as it is.
    std::string jahr;
    if (VariablesPtr locals; getVariables(state, FormatState::kLocalScope, locals)) {
        locals->getStringVariable("export.meta.veranlagungszeitraum", jahr);
    }
    return jahr;
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(const VariablesPtr& locals) {
    locals->setIntVariable(kVarErstesFeld, 1);
}

}  // namespace alvo::print2
