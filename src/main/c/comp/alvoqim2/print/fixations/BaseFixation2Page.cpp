// The flags of the case and the texts that frame every page.

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/print/GlobalVariables.h"
#include "comp/alvoqim2/print/fixations/BaseFixation2.h"
#include "comp/base/Latin9.h"
#include "comp/util/AlvoDate.h"
#include "comp/util/AlvoVersion.h"
#include "comp/util/StringHelpers.h"
#include "host/api/IVorgang.h"
#include "host/api/print/PrintException.h"

namespace alvo::print2::businesslogic {

using qim2::Level;
using qim2::log;
using qim2::TraceScope;

namespace {

/// Templates leave out the line of a variable that is not set.
void setUnlessEmpty(SimplyTypedMap& exports, const std::string& variable, const std::string& text) {
    // An empty text does not clear the variable: a value set earlier under that name stays.
    if (!text.empty()) {
        exports.setStringVariable(variable, text);
    }
}

void logVersandart(const iface::IPrintDaten& printDaten) {
    log(Level::Debug, "Steuerfall Versandart: ", printDaten.getVorgangsParameter()->getVersandart());
}

}  // namespace

// Null is both logged and thrown, so the caller gets no answer that could pass for "not signed".
bool BaseFixation2::istSteuerfallSigniert(const iface::IPrintDaten* printDaten) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::istSteuerfallSigniert");
    if (printDaten == nullptr) {
        log(Level::Error, "Kein Steuerfall übergeben!"_l9);
        throw PrintException("Kein Steuerfall übergeben! - Abbruch."_l9, __FILE__, __LINE__);
    }
    logVersandart(*printDaten);
    return printDaten->getVorgangsParameter()->istSigniert();
}

// The signature is read before the store is consulted, so a null `printDaten` throws even if the
// flag is already there. That call is also the null check for the dereference further down.
void BaseFixation2::exportIstSigniert(const VariablesPtr& globals, const iface::IPrintDaten* printDaten) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportIstSigniert");
    // The host alone says what is signed; a subclass has no say in it.
    const bool signiert = BaseFixation2::istSteuerfallSigniert(printDaten);
    // The first flag wins, even if it differs from what the host says now; a repeated call
    // therefore cannot change how conditions judge the printout.
    if (std::string bisher; globals->getStringVariable(kVarIstSigniert, bisher)) {
        log(Level::Debug, "Ausdruck gilt bereits als signiert: ", bisher);
        return;
    }
    logVersandart(*printDaten);
    globals->setStringVariable(kVarIstSigniert, signiert ? kJa : kNein);
    log(Level::Debug, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// Relies on the check in `evaluate`, as the print view is dereferenced here without one. The
// service is passed by value.
void BaseFixation2::exportTestfall(DataSetServicePtr service, SimplyTypedMap* exports) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportTestfall");
    const iface::IVorgangsParameter& vorgang = *service->getPrintDaten()->getVorgangsParameter();
    const std::string testmerker = vorgang.getTestmerker();
    exports->setStringVariable("datensatz.testmerker", testmerker);
    log(Level::Debug, "Testmerker: ", testmerker);
    log(Level::Debug, "Hersteller: ", vorgang.getHerstellerId());

    // The host answers this directly; it is not derived from the test marker, which is exported
    // above in either case.
    const bool testfall = vorgang.istTestfall();
    log(Level::Debug, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports->setStringVariable("export.steuerfall.istTestfall", testfall ? kJa : kNein);
}

// An empty footer text leaves its variable unset, whereas the program version is set on each call,
// with the template's prefix directly in front and no separator added.
void BaseFixation2::exportFusszeile(const iface::IPrintDaten* printDaten, const VariablesPtr& /*globals*/,
                                    SimplyTypedMap* parameters, SimplyTypedMap* exports) {
    const TraceScope trace(Level::Trace, "alvo::print2::businesslogic::BaseFixation2::exportFusszeile");
    setUnlessEmpty(*exports, "export.meta.fusstext", printDaten->getVorgangsParameter()->getFusstext());
    const std::string version = formatVersionText(std::string(util::kProductVersion));
    exports->setStringVariable("export.meta.programmversion",
                               parameterText(parameters, "prefix.programmversion") + version);
}

// Replacing the commas turns "25, 3, 2, 0" into "25. 3. 2. 0", and removing the blanks then closes
// the gaps. Being virtual, it lets a subclass change the version's form without redoing the
// footer.
std::string BaseFixation2::formatVersionText(const std::string& version) {
    return util::removeChar(util::replaceAll(version, ",", "."), ' ');
}

// A case without a hash code leaves the variable unset.
void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
    setUnlessEmpty(*exports, "export.hashcode", hashcode);
}

void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* printDaten,
                                                  SimplyTypedMap* exports) {
    if (printDaten == nullptr) {
        log(Level::Error, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string text = printDaten->getVorgangsParameter()->getUebermittlungszeitpunkt();
    // A case that has not been transmitted is normal, hence a debug entry here but an error for a
    // missing case above. Neither variable is set then.
    if (text.empty()) {
        log(Level::Debug, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::AlvoDate zeitpunkt;
    util::AlvoDate::parseKompakt(text, zeitpunkt);
    // One time stamp feeds two variables, so that a template can place date and time apart. With
    // the usual meaning of these patterns, 5 March 2015 at 14:07:09 gives "05.03.2015" and
    // "14:07:09". Each is skipped on its own if its text is empty.
    setUnlessEmpty(*exports, "export.meta.datenuebermittlung.datum", zeitpunkt.format("%d.%m.%Y"));
    setUnlessEmpty(*exports, "export.meta.datenuebermittlung.zeit", zeitpunkt.format("%H:%M:%S"));
}

}  // namespace alvo::print2::businesslogic
