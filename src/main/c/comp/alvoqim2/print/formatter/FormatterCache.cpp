/*
 * Maps the name of a field format to one shared formatter object. The table is built on the first
 * call and then only read, and an unknown name falls back to the plain text format.
 */
#include "comp/alvoqim2/print/formatter/FormatterCache.h"

#include <map>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/formatter/DatumFormatter.h"
#include "comp/alvoqim2/print/formatter/ZahlFormatter.h"
#include "comp/base/Latin9.h"

namespace alvo::print2::businesslogic::formatter {

const Formatter* getFormatter(std::string& formatName) {
    // C++ runs this initialisation once, even if threads make the first call together. Names that
    // share a class differ in nothing here: VordefiniertFormatter goes by the field's own type,
    // and both money formats take their decimals from the field.
    static const std::map<std::string_view, BaseIntrusivePtr<const Formatter>> cache{
        {"String", makeObject<StringFormatter>()},
        {"Zahl", makeObject<ZahlFormatter>()},
        {"Datum", makeObject<DatumFormatter>()},
        {"DatumBereich", makeObject<DatumBereichFormatter>()},
        {"GeldBetragMitCent", makeObject<GeldMitCentFormatter>()},
        {"GeldBetragOhneCent", makeObject<GeldOhneCentFormatter>()},
        {"Ja", makeObject<JaFormatter>()},
        {"JaNein", makeObject<JaNeinFormatter>()},
        {"EMail", makeObject<VordefiniertFormatter>()},
        {"IDNr", makeObject<VordefiniertFormatter>()},
        {"IBAN", makeObject<VordefiniertFormatter>()},
        {"BIC", makeObject<VordefiniertFormatter>()},
        {"Steuernummer", makeObject<VordefiniertFormatter>()},
        {"Bundesfinanzamtsnummer", makeObject<VordefiniertFormatter>()},
        {"Länderkürzel"_l9, makeObject<VordefiniertFormatter>()},
        {"Laenderkuerzel", makeObject<VordefiniertFormatter>()},
        {"UStIdNr", makeObject<VordefiniertFormatter>()},
        {"DATUM_MMJJ", makeObject<VordefiniertFormatter>()},
        {"DATUM_TTMMJJ", makeObject<VordefiniertFormatter>()},
        {"Enumeration", makeObject<EnumerationFormatter>()},
        {"NichtAbgeschlosseneEnumeration", makeObject<StringFormatter>()},
    };
    // The name is replaced before the lookup, so at() finds an entry and does not throw. The
    // "String" entry must therefore stay in the table.
    if (!cache.contains(formatName)) {
        qim2::log(qim2::Level::Error, "Unbekanntes Feldformat: ", formatName,
                  ". Es wird das Feldformat 'String' verwendet.");
        formatName = "String";
    }
    // The table keeps the owning reference; the caller only borrows the pointer.
    return cache.at(formatName).get();
}

}  // namespace alvo::print2::businesslogic::formatter
