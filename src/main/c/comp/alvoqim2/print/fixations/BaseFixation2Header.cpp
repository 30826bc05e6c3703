// The head of a return: taxpayers, tax office, tax number, period, and the name of the file.

#include <algorithm>
#include <optional>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/data/Finanzamtsdaten.h"
#include "comp/alvoqim2/data/QIMDaten.h"
#include "comp/alvoqim2/print/GlobalVariables.h"
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"
#include "comp/base/Latin9.h"
#include "comp/util/Conversions.h"
#include "comp/util/FileNames.h"
#include "comp/util/StringHelpers.h"
#include "host/api/IDefdaten.h"

namespace alvo::print2::businesslogic {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

// An empty period is treated as this number, so a yearly return needs no period of its own.
constexpr int kKalenderjahr = 19;

// The table is searched from the front by `nummer`, so its order is free but a number must not
// occur twice: the later entry would not be found.
struct Zeitraum {
    int nummer;
    const char* name;
};

// clang-format off
constexpr Zeitraum kZeitraeume[] = {
    {1, "Januar"},   {2, "Februar"},   {3, "März"_l9},
    {4, "April"},    {5, "Mai"},       {6, "Juni"},
    {7, "Juli"},     {8, "August"},    {9, "September"},
    {10, "Oktober"}, {11, "November"}, {12, "Dezember"},
    {kKalenderjahr, "Kalenderjahr"},
    {41, "1. Kalendervierteljahr"}, {42, "2. Kalendervierteljahr"},
    {43, "3. Kalendervierteljahr"}, {44, "4. Kalendervierteljahr"},
};
// clang-format on

const char* zeitraumName(const std::string& zeitraum) {
    // "3" finds March, "41" the first quarter, and an empty text becomes 19 and finds
    // "Kalenderjahr". A text that is no number throws here, before the caller has set its
    // variable.
    const int nummer = zeitraum.empty() ? kKalenderjahr : util::stringTo<int>(zeitraum);
    const Zeitraum* found = std::ranges::find(kZeitraeume, nummer, &Zeitraum::nummer);
    if (found == std::end(kZeitraeume)) {
        // A number outside the table, such as 13, is logged and gives an empty name; the caller
        // still sets its variable, with the year.
        log(Level::Error, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum,
            " - wird ignoriert");
        return "";
    }
    // The name is a literal of the static table, so the pointer stays valid after the return.
    return found->name;
}

/// Those of the two fields that are there, each after a blank.
std::string namen(const DataSetServiceALVODataImpl& service, const std::string& nachnameId,
                  const std::string& vornameId) {
    std::string text;
    // The surname comes first. "Muster" and "Max" give " Muster Max", and the surname alone gives
    // " Muster"; callers have to deal with the blank in front.
    for (const std::string* kennung : {&nachnameId, &vornameId}) {
        if (const std::optional<std::string> wert = fieldValue(service, *kennung)) {
            text += ' ' + *wert;
        }
    }
    return text;
}

// Empty when the recipient is not a tax office, when there is no `defdaten`, or when the lookup
// answers with anything but 0. The null check has to stand before the lookup in the condition.
std::optional<std::string> finanzamtName(const qim2::QIMDaten& block, const iface::IDefdaten* defdaten) {
    qim2::Finanzamtsdaten amt;
    if (!block.gehtAnFinanzamt() || defdaten == nullptr ||
        defdaten->getFinanzamtsdaten(std::string(block.getEmpfaengerGetrimmt()), amt, 0) != 0) {
        return std::nullopt;
    }
    // The second part of the name is optional; the test avoids a trailing blank when it is
    // missing.
    return amt.getName2().empty() ? amt.getName1() : concat(amt.getName1(), ' ', amt.getName2());
}

// Works on its own copy and swaps character for character, so the length stays the same: "a/b"
// becomes "a_b".
std::string asFileNamePart(std::string text) {
    std::ranges::replace_if(text, util::isUnsafeInFileName, '_');
    return text;
}

}  // namespace

void BaseFixation2::exportNamenSteuerpflichtige(DataSetServicePtr service, SimplyTypedMap* parameters,
                                                SimplyTypedMap* exports) {
    const TraceScope trace(Level::Trace,
                           "alvo::print2::businesslogic::BaseFixation2::exportNamenSteuerpflichtige");
    const std::string nachnameId = parameterText(parameters, "feldid.stpfl1.nachname");
    const std::string vornameId = parameterText(parameters, "feldid.stpfl1.vorname");
    // A template that names neither field does not ask for taxpayers, so this is no error and
    // nothing is logged.
    if (nachnameId.empty() && vornameId.empty()) {
        return;
    }
    const std::string erster = util::trim(namen(*service, nachnameId, vornameId), util::kBlanks);
    if (erster.empty()) {
        // Without a first taxpayer the second is not looked at and the variable stays unset. The
        // parameter silences the error for returns where the name may be missing.
        if (parameterText(parameters, "stpfl.name.optional") != kJa) {
            log(Level::Error, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachnameId,
                "< oder >", vornameId, "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    // Left untrimmed because its leading blank separates it from "und": "Muster Max", " und" and "
    // Muster Eva" join to "Muster Max und Muster Eva".
    const std::string zweiter = namen(*service, parameterText(parameters, "feldid.stpfl2.nachname"),
                                      parameterText(parameters, "feldid.stpfl2.vorname"));
    exports->setStringVariable(
        "export.steuernamen",
        zweiter.empty() ? erster : util::trim(erster + " und" + zweiter, util::kBlanks));
}

void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* printDaten, SimplyTypedMap* exports) {
    if (printDaten == nullptr) {
        log(Level::Error, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast gives null both for a missing payload and for one of another type. In either case
    // the variable stays unset, since not even the recipient's number can be read.
    const auto* block = dynamic_cast<const qim2::QIMDaten*>(printDaten->getNutzdatenblock());
    if (block == nullptr) {
        log(Level::Error, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::optional<std::string> name = finanzamtName(*block, printDaten->getDefdaten());
    const std::string empfaenger(block->getEmpfaengerGetrimmt());
    // This also reports a recipient that is no tax office, as `finanzamtName` gives the same empty
    // result for it.
    if (!name) {
        log(Level::Error, "Kann Namen fuer Finanzamt mit Nr=", empfaenger,
            " nicht ermitteln - vermerke Nummer");
    }
    exports->setStringVariable("export.meta.finanzamtname", name.value_or(empfaenger));
}

bool BaseFixation2::exportSteuernummer(const iface::IDefdaten* defdaten, const std::string& steuernummer,
                                       SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                       const std::string& variable) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportSteuernummer");
    std::string landesform;
    // The converter answers 0 for success. On failure `variable` is not touched, so the caller has
    // to act on the false result.
    if (defdaten == nullptr || defdaten->konvertiereSteuernummer(steuernummer, landesform) != 0) {
        log(Level::Error, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports->setStringVariable(variable, parameterText(parameters, "prefix.steuernummer") + landesform);
    return true;
}

bool BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap* exports,
                                                              const std::string& variable,
                                                              const std::string& jahr,
                                                              const std::string& zeitraum) {
    const TraceScope trace(
        Level::Trace,
        "alvo::print2::businesslogic::BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr");
    // The period "41" and the year "2015" give "1. Kalendervierteljahr 2015". The year is taken
    // over as it is, without a check.
    exports->setStringVariable(variable, concat(zeitraumName(zeitraum), ' ', jahr));
    return true;
}

// `vorgangsParameter` must not be null. Just the two outer parts pass through `asFileNamePart`;
// the host's part goes in unchanged. In a preview, "a/b", the host's "X" and an empty `trailing`
// give "a_bX_Preview.pdf".
void BaseFixation2::exportAusgabedateiname(const iface::IVorgangsParameter* vorgangsParameter,
                                           const std::string& leading, const std::string& trailing,
                                           SimplyTypedMap* exports) {
    exports->setStringVariable(
        "alvoprint.output.filename",
        concat(asFileNamePart(leading), vorgangsParameter->getAusgabeNamensteil(), asFileNamePart(trailing),
               vorgangsParameter->istVorschau() ? "_Preview" : "", ".pdf"));
}

}  // namespace alvo::print2::businesslogic
