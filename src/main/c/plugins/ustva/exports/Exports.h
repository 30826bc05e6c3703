#pragma once

#include <cstdint>
#include <vector>

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/Services.h"

// All that the library shows its host; exports.map lists the same names. Nothing here is locked: the first
// call of `alvo_plugin2_initialize` must have returned before any other export is called.

extern "C" {

/// Reports the versions and registers the four services. Always true; exceptions pass.
ALVO_API bool alvo_plugin2_initialize(alvo::iface::IPluginRegistrierung& registrierung);

// The host owns the service, and the service the context.
ALVO_API alvo::iface::ISelectListService* alvo_plugin_get_selectlistservice_ustva(
    alvo::iface::IHostKontext* kontext);
ALVO_API alvo::iface::IProcessingInfoService* alvo_plugin_get_processinginformation_service_ustva(
    alvo::iface::IHostKontext* kontext);
ALVO_API alvo::iface::ISchemaResolverService* alvo_plugin_get_schema_resolver_service_ustva(
    alvo::iface::IHostKontext* kontext);
ALVO_API alvo::iface::INoktraDataProcessingService* alvo_plugin_get_dataprocessing_service_ustva(
    alvo::iface::IHostKontext* kontext);

/// Appends the plug-in's type.
ALVO_API void alvo_plugin_get_types(std::vector<std::int32_t>& typen);

// Both fill and return `puffer`, which must hold 15 bytes.
ALVO_API char* getAlvoSharedLibFileversion(char* puffer);
ALVO_API char* getAlvoSharedLibProductversion(char* puffer);
}
