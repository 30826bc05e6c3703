/*
 * Assembles the pipeline for VAT returns from ready-made steps. The constructor adds checks on the
 * whole submission first, then a loop that applies its own list of steps to the payload blocks,
 * and last the step for the recipient. The expected values are fixed while the pipeline is built,
 * so later changes to the validator's parameters do not reach the two content checks.
 */
#include "plugins/ustva/UStVAProcessingSteps.h"

#include <memory>
#include <string>

#include "comp/alvoqim2/steps/Steps.h"
#include "comp/base/Concat.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/util/StringHelpers.h"

namespace alvo::ustva {

using namespace qim2;

namespace {

// Element names that become part of the field paths, so they must match the payload's spelling
// exactly.
constexpr const char* kSteuerfaelle[] = {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung",
                                         "Umsatzsteuersondervorauszahlung"};

constexpr int kRegelVersion = 170;
constexpr char kMeldungVersion[] =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der "
    "Jahresangabe im Steuerfallabschnitt entsprechen.";

constexpr int kRegelDatenart = 150;
constexpr char kMeldungDatenart[] =
    "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur "
    "Datenart im Transferheader.";

// For "Dauerfristverlaengerung" and "Kz09" the path is
// /Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09.
QIMIdentifier feld(const char* steuerfall, const char* name) {
    return {concat("/Anmeldungssteuern/Steuerfall/", steuerfall, '/', name), {1, 1, 1, 1}};
}

// Each comparison carries its own result code, so the caller can tell which of the two values
// differs.
std::shared_ptr<NutzdatenComparisons> vergleiche() {
    auto steps = std::make_shared<NutzdatenComparisons>("UStVA-Sammeldaten-Vergleich");
    steps->add(addCompareBundesland(iface::kBundeslandUneinheitlich));
    steps->add(addCompareContent("NutzdatenHeader/@version", &QIMDaten::getHeaderVersion,
                                 iface::kHeaderVersionUneinheitlich));
    return steps;
}

std::shared_ptr<NutzdatenProcessingSteps> jeBlock(rules::IQIValidator& validator) {
    using Meta = rules::MetaDatenartVZApp;
    // A parameter of "2015" gives the expected version "201501". The cast throws
    // `boost::bad_any_cast` when the parameter is unset or not a std::string.
    const auto version =
        util::digitsOnly(boost::any_cast<std::string>(validator.getParameter(Meta::KEY_VZ))) + "01";
    const auto datenart = boost::any_cast<std::string>(validator.getParameter(Meta::KEY_Datenart));

    auto steps = std::make_shared<NutzdatenProcessingSteps>();
    // Both checks go by the same name in the log.
    steps->add(
        addCheckContent("nutzdatenVersion", &QIMDaten::getVersion, version, kRegelVersion, kMeldungVersion));
    steps->add(addCheckContent("nutzdatenVersion", &QIMDaten::getDatenart, datenart, kRegelDatenart,
                               kMeldungDatenart));
    for (const char* steuerfall : kSteuerfaelle) {
        steps->add(addCheckStNr(feld(steuerfall, "Steuernummer")));
    }
    steps->add(addCheckEingefuegtKennzeichen(*validator.getMetaDaten()));
    steps->add(addQimValidator(validator));
    // A loop of its own, because these steps are added behind the validator while the tax number
    // checks stand before it.
    for (const char* steuerfall : kSteuerfaelle) {
        steps->add(addAnreichernKennzahl09(feld(steuerfall, "Kz09")));
    }
    return steps;
}

}  // namespace

UStVAProcessingSteps::UStVAProcessingSteps(rules::IQIValidator& validator) {
    steps_.add(addCheckNutzdatenTickets());
    steps_.add(addCheckPrintWriteAccess());
    steps_.add(addCheckSammeldaten(vergleiche()));
    steps_.add(addLoopNutzdaten(jeBlock(validator)));
    steps_.add(addAnreichernEmpfaenger());
}

}  // namespace alvo::ustva
