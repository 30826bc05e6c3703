/*
 * Holds the formatters that show a value as it is or swap it for a more readable text. The base
 * version copies the value to both outputs, and the predefined and enumeration formatters call it
 * first and then replace only the returned text. Where the host or its data cannot help, the raw
 * value is shown.
 */
#include "comp/alvoqim2/print/formatter/DefaultFormatter.h"

#include "comp/alvoqim2/Log.h"
#include "comp/base/Latin9.h"
#include "host/api/IDefdaten.h"

namespace alvo::print2::businesslogic::formatter {

namespace {

// A return code of 0 means converted. With no print data, no Defdaten or any other code, the
// number comes back unchanged.
std::string inLandesform(const std::string& steuernummer, const iface::IPrintDaten* printDaten) {
    const iface::IDefdaten* defdaten = printDaten != nullptr ? printDaten->getDefdaten() : nullptr;
    std::string landesform;
    const bool converted =
        defdaten != nullptr && defdaten->konvertiereSteuernummer(steuernummer, landesform) == 0;
    return converted ? landesform : steuernummer;
}

// Only the variable's presence in the local scope counts, not its value. Without a state the
// answer is no.
bool wantsOberflaechenwert(const FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> locals;
    return state != nullptr && state->getVariables(FormatState::kLocalScope, locals) &&
           locals->hasVariable("oberflaechenwertDrucken");
}

}  // namespace

std::string DefaultFormatter::format(const FieldContext& context, std::string* companion) const {
    const std::string& wert = context.getDataField().getWert();
    setCompanion(companion, wert);
    return wert;
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* companion) const {
    const std::string& kennung = context.getDataField().getKennung();
    std::string text = context.getDataField().getWert();
    // The whole identifier must match; in other fields "true" stays "true".
    if (kennung == "/ZMDO/Allgemeine_Daten/widerruf" || kennung == "/ZMDO/Allgemeine_Daten/anzeige") {
        if (text == "true") {
            text = "Ja";
        } else if (text == "false") {
            text = "Nein";
        }
    }
    // Set after the translation, so the companion also reads "Ja" or "Nein".
    setCompanion(companion, text);
    return text;
}

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* companion) const {
    const DataField& field = context.getDataField();
    const std::string& typ = field.getVordefinierterTyp();
    // The field's own type decides, not the format name that led here. Without one the value is
    // still shown, but the companion is emptied.
    if (typ.empty()) {
        qim2::log(qim2::Level::Error, "Illegales Feldformat für VordefiniertFormatter: "_l9,
                  field.getKennung());
        setCompanion(companion, "");
        return field.getWert();
    }
    if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        setCompanion(companion, nurZiffern(field.getWert()));
        return field.getWert();
    }
    const std::string wert = DefaultFormatter::format(context, companion);
    // The companion was filled before the conversion and keeps the tax number in its original
    // form.
    return typ == "Steuernummer" ? inLandesform(wert, context.getPrintDaten()) : wert;
}

std::string EnumerationFormatter::format(const FieldContext& context, std::string* companion) const {
    std::string wert = DefaultFormatter::format(context, companion);
    if (wantsOberflaechenwert(context.getFormatState()) && context.getPrintDaten() != nullptr) {
        // Only the display text comes from the host; the companion keeps the raw value.
        return context.getPrintDaten()->getOberflaechenwert(context.getDataField().getKennung(), wert);
    }
    return wert;
}

}  // namespace alvo::print2::businesslogic::formatter
