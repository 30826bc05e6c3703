// The address blocks: who transmitted the return, for whom, and whom to ask.

#include <optional>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"
#include "comp/util/NumberTexts.h"
#include "comp/util/StringHelpers.h"

namespace alvo::print2::businesslogic {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

using Angabe = std::optional<std::string>;

// Key under which parameterText looks up the text put before a telephone number; kEmailPrefix does
// the same for an e-mail address.
constexpr char kTelefonPrefix[] = "absender.prefix.telefonnr";
constexpr char kEmailPrefix[] = "absender.prefix.email";

/// The names of the variables of one block.
struct BlockVariables {
    // For nummer 2 the stem is "export.absender.2", and a full name is for instance
    // "export.absender.2.plzort". The stem has to stay the first member, because the initialisers
    // below read it and members are initialised in order of declaration.
    explicit BlockVariables(int nummer) : stem(concat("export.absender.", nummer)) {}

    std::string stem;
    std::string ueberschrift = stem + ".ueberschrift";
    std::string name = stem + ".name";
    std::string strasse = stem + ".strasseMitHausNr";
    std::string plzOrt = stem + ".plzort";
    std::string telefon = stem + ".telefonnr";
    std::string email = stem + ".email";
};

// The failure is logged here, so both exports only test the pointer and leave before they have set
// a variable.
DataSetServicePtr serviceForSender(FormatState* state) {
    DataSetServicePtr service;
    if (!BaseFixation2::getDataSetService(state, service)) {
        log(Level::Error, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return service;
}

// The blank comes with the value, so a missing value leaves no stray blank in the joined line. A
// value that is present but empty still adds its blank.
std::string afterBlank(const Angabe& angabe) {
    return angabe ? ' ' + *angabe : "";
}

/// A firm without a first name has two blanks before its name.
std::string nameLine(const Angabe& bezeichnung, const Angabe& vorname, const Angabe& name) {
    const std::string line =
        (bezeichnung ? *bezeichnung + ' ' : "") + vorname.value_or("") + afterBlank(name);
    // With a name alone, the line begins with the blank from afterBlank, which the trim takes off.
    // Without a name nothing is trimmed: "Frau" and "Eva" give "Frau Eva".
    return name ? util::trim(line, util::kBlanks) : line;
}

struct Anschrift {
    std::string strasse;
    std::string plzOrt;
};

/// The kind of postcode decides: inland, abroad, a large customer's own, and last a post-office box.
Anschrift readAnschrift(const DataSetServiceALVODataImpl& service, const AbsenderFelder& felder) {
    const auto read = [&service](const std::string& kennung) { return fieldValue(service, kennung); };

    std::string strasse = read(felder.strasse).value_or("");
    if (const Angabe hausnummer = read(felder.hausnummer)) {
        strasse += ' ' + util::normalizeNumber(*hausnummer);
    }
    // The addition is joined on whether or not there is a house number, since it brings its own
    // blank.
    strasse += afterBlank(read(felder.hausnummerZusatz));

    // The place holds its leading blank from here on, so each case below can append it directly to
    // a postcode.
    const std::string ort = afterBlank(read(felder.ort));
    if (const Angabe plz = read(felder.plz)) {
        return {strasse, *plz + ort};
    }
    // Reached only without an inland postcode. This is the one case that adds the country: "1010",
    // "Wien" and "Austria" give "1010 Wien Austria".
    if (const Angabe plz = read(felder.auslandsPlz)) {
        return {strasse, *plz + ort + afterBlank(read(felder.land))};
    }
    const Angabe postfachOrt = read(felder.postfachOrt);
    // For the last two kinds the place of the post-office box goes before the ordinary place,
    // which serves only if the former is missing.
    const std::string zustellort = postfachOrt ? afterBlank(postfachOrt) : ort;
    if (const Angabe plz = read(felder.grosskundenPlz)) {
        return {strasse, *plz + zustellort};
    }
    if (const Angabe postfach = read(felder.postfach)) {
        // The box takes the street's position in the block, so the street and house number read
        // above are dropped here.
        return {"Postfach " + *postfach, read(felder.postfachPlz).value_or("") + zustellort};
    }
    // Without any postcode or box only the street is returned, and a place on its own is not
    // shown.
    return {strasse, ""};
}

}  // namespace

// Writes the block straight from the fields that felder names. Heading, name, street and place are
// set even when their values are empty; telephone and e-mail are set only when there is a value.
// The caller is not told whether the block was written.
void BaseFixation2::exportAbsenderDatenLieferant(FormatState* state, SimplyTypedMap* parameters,
                                                 SimplyTypedMap* exports, int nummer,
                                                 const std::string& ueberschrift,
                                                 const DatenLieferantFelder& felder) {
    const TraceScope trace(Level::Trace,
                           "alvo::print2::businesslogic::BaseFixation2::exportAbsenderDatenLieferant");
    const DataSetServicePtr service = serviceForSender(state);
    if (!service) {
        return;
    }
    // Turns a missing field into the empty text, so the tests below treat missing and empty alike.
    const auto read = [&service](const std::string& kennung) {
        return fieldValue(*service, kennung).value_or("");
    };
    const BlockVariables block(nummer);
    const std::string plz = read(felder.plz);
    exports->setStringVariable(block.ueberschrift, ueberschrift);
    exports->setStringVariable(block.name, read(felder.name));
    exports->setStringVariable(block.strasse, read(felder.strasse));
    // The blank belongs to the postcode here: without one, the line is the place alone and does
    // not start with a blank.
    exports->setStringVariable(block.plzOrt, (plz.empty() ? "" : plz + ' ') + read(felder.ort));
    if (const std::string telefon = read(felder.telefon); !telefon.empty()) {
        exports->setStringVariable(block.telefon, parameterText(parameters, kTelefonPrefix) + telefon);
    }
    if (const std::string email = read(felder.email); !email.empty()) {
        exports->setStringVariable(block.email, parameterText(parameters, kEmailPrefix) + email);
    }
}

// Answers whether the block was written. It is false without a data service, or when both first
// name and name are missing, and in these cases no variable has been set.
bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                   int nummer, const std::string& ueberschrift,
                                   const AbsenderFelder& felder) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportAbsender");
    const DataSetServicePtr service = serviceForSender(state);
    if (!service) {
        return false;
    }
    const Angabe vorname = fieldValue(*service, felder.vorname);
    const Angabe name = fieldValue(*service, felder.name);
    // Either name is enough. The form of address alone makes no sender, so it is read only after
    // this test.
    if (!vorname && !name) {
        return false;
    }
    const BlockVariables block(nummer);
    exports->setStringVariable(block.name, nameLine(fieldValue(*service, felder.bezeichnung), vorname, name));
    exports->setStringVariable(block.ueberschrift, ueberschrift);

    const Anschrift anschrift = readAnschrift(*service, felder);
    // An empty street leaves its variable unset, whereas the line for the place is set even if it
    // is empty.
    if (!anschrift.strasse.empty()) {
        exports->setStringVariable(block.strasse, anschrift.strasse);
    }
    exports->setStringVariable(block.plzOrt, anschrift.plzOrt);

    exportDataField(state, felder.telefon, exports, block.telefon, /*optional=*/true,
                    parameterText(parameters, kTelefonPrefix));
    // The caller may name no e-mail field at all by leaving its identifier empty; then the export
    // is skipped.
    if (!felder.email.empty()) {
        exportDataField(state, felder.email, exports, block.email, /*optional=*/true,
                        parameterText(parameters, kEmailPrefix));
    }
    return true;
}

}  // namespace alvo::print2::businesslogic
