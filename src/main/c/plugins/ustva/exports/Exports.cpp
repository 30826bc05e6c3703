#include <memory>
#include <string>
#include <string_view>

#include "comp/alvoqim2/services/ProcessingInfoService.h"
#include "comp/alvoqim2/services/SelectListService.h"
#include "comp/alvoqim2/services/ServiceInformation.h"
#include "comp/util/AlvoVersion.h"
#include "comp/util/Conversions.h"
#include "host/api/PluginExports.h"
#include "plugins/ustva/EmbeddedFiles.h"
#include "plugins/ustva/SchemaResolverService.h"
#include "plugins/ustva/UStVADataProcessingService.h"
#include "plugins/ustva/ruleset/QIValidator_alvo_ustva_2015.h"

using namespace alvo;

namespace {

constexpr char kDatenart[] = "UStVA_2015";
constexpr std::int32_t kPluginTyp = 2;

rules::IQIValidator& getValidatorInstanz() {
    static alvo_ustva_2015::QIValidator_alvo_ustva_2015 validator;
    return validator;
}

const qim2::DruckvorlageBeschreibung& getDruckvorlageBeschreibung() {
    static const qim2::DruckvorlageBeschreibung beschreibung{
        .version = "1.9.9.10.11",
        .datenart = "UStVA",
        .jahr = "2015",
        .dateiname = "2015_UStVA.xml",
        .entpackteGroesse = ustva::kDruckvorlage.inflatedSize,
    };
    return beschreibung;
}

static_assert(util::kFileVersion.size() < iface::kVersionPufferGroesse);
static_assert(util::kProductVersion.size() < iface::kVersionPufferGroesse);

char* kopiere(std::string_view text, char* puffer) {
    puffer[text.copy(puffer, text.size())] = '\0';
    return puffer;
}

}  // namespace

// Defined with C linkage, so that a definition whose type differs from its declaration does not compile.
extern "C" {

bool alvo_plugin2_initialize(iface::IPluginRegistrierung& registrierung) {
    registrierung.setVersionen(std::string(util::kProductVersion), std::string(util::kFileVersion),
                               util::getRequiredHostVersion());
    iface::ServiceInformation information = qim2::createServiceInformation(getValidatorInstanz());
    const auto registriere = [&](int serviceTyp, const char* factoryName) {
        registrierung.registriereService(serviceTyp, factoryName, kDatenart, information);
    };
    registriere(iface::ISelectListService::kServiceTyp, "alvo_plugin_get_selectlistservice_ustva");
    registriere(iface::IProcessingInfoService::kServiceTyp,
                "alvo_plugin_get_processinginformation_service_ustva");
    registriere(iface::ISchemaResolverService::kServiceTyp, "alvo_plugin_get_schema_resolver_service_ustva");

    information["Druckvorlage-Information"] =
        qim2::PrintUtils::getDruckvorlageInformation(getDruckvorlageBeschreibung());
    registriere(iface::INoktraDataProcessingService::kServiceTyp,
                "alvo_plugin_get_dataprocessing_service_ustva");
    return true;
}

iface::ISelectListService* alvo_plugin_get_selectlistservice_ustva(iface::IHostKontext* kontext) {
    return new qim2::SelectListService(getValidatorInstanz(), kontext);
}

iface::IProcessingInfoService* alvo_plugin_get_processinginformation_service_ustva(
    iface::IHostKontext* kontext) {
    auto service = std::make_unique<qim2::ProcessingInfoService>(kontext);
    service->setProperty("verfahren", "NoktraAnmeldung");
    service->setProperty("datenArt", "UStVA");
    service->setProperty("allowNonAuthenticatedTransmission", util::toString(false));
    service->setProperty("allowAuthenticatedTransmission", util::toString(true));
    service->setProperty("allowPrinting", util::toString(true));
    return service.release();
}

iface::ISchemaResolverService* alvo_plugin_get_schema_resolver_service_ustva(iface::IHostKontext* kontext) {
    return new ustva::az2015::SchemaResolverService(kontext);
}

iface::INoktraDataProcessingService* alvo_plugin_get_dataprocessing_service_ustva(
    iface::IHostKontext* kontext) {
    return new ustva::UStVADataProcessingService(getValidatorInstanz(), ustva::kDruckvorlage.data,
                                                 ustva::kDruckvorlage.length, getDruckvorlageBeschreibung(),
                                                 kontext);
}

void alvo_plugin_get_types(std::vector<std::int32_t>& typen) {
    typen.push_back(kPluginTyp);
}

char* getAlvoSharedLibFileversion(char* puffer) {
    return kopiere(util::kFileVersion, puffer);
}

char* getAlvoSharedLibProductversion(char* puffer) {
    return kopiere(util::kProductVersion, puffer);
}
}
