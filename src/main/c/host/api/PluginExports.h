#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/api/Services.h"

// The functions that the plug-in library exports, with C linkage. A host finds them with `dlsym`: the four
// service factories by the names that `alvo_plugin2_initialize` registers, the others through the constants
// below, which pair each name with its type.
//
// Nothing is locked: the first call of `alvo_plugin2_initialize` must have returned before any other export
// is called, and all of them run on one thread at a time.

namespace alvo::plugin2::iface {

/// A service factory. It takes over `kontext`, which may be null, and answers a new service. The host owns
/// the service and deletes it before it unloads the library; the service deletes the context.
template <typename Service>
using ServiceFactory = Service*(IHostKontext* kontext);

/// How many bytes a buffer for a version export must hold: the longer text, "2017, 1, 29, 0", and its zero.
inline constexpr std::size_t kVersionPufferGroesse = 15;

}  // namespace alvo::plugin2::iface

extern "C" {

/// Reports the versions and registers the four services, each with the name of its factory. Answers true;
/// an exception of `registrierung` passes, and registrations made before it stay made.
ALVO_API bool alvo_plugin2_initialize(alvo::plugin2::iface::IPluginRegistrierung& registrierung);

ALVO_API alvo::plugin2::iface::ServiceFactory<alvo::plugin2::iface::ISelectListService>
    alvo_plugin_get_selectlistservice_ustva;
ALVO_API alvo::plugin2::iface::ServiceFactory<alvo::plugin2::iface::IProcessingInfoService>
    alvo_plugin_get_processinginformation_service_ustva;
ALVO_API alvo::plugin2::iface::ServiceFactory<alvo::plugin2::iface::ISchemaResolverService>
    alvo_plugin_get_schema_resolver_service_ustva;
ALVO_API alvo::plugin2::iface::ServiceFactory<alvo::plugin2::iface::INoktraDataProcessingService>
    alvo_plugin_get_dataprocessing_service_ustva;

/// Appends the plug-in's type, 2.
ALVO_API void alvo_plugin_get_types(std::vector<std::int32_t>& typen);

/// Both copy their version and its zero into `puffer`, which must hold `kVersionPufferGroesse` bytes, and
/// answer `puffer`.
ALVO_API char* getAlvoSharedLibFileversion(char* puffer);
ALVO_API char* getAlvoSharedLibProductversion(char* puffer);
}

namespace alvo::plugin2::iface {

/// An export's name, for `dlsym`, with the type of what it names.
template <typename Function>
struct Export {
    using Type = Function;

    const char* name;

    /// `symbol` is what `dlsym` found for `name`.
    Function* from(void* symbol) const { return reinterpret_cast<Function*>(symbol); }
};

#define ALVO_EXPORT(function)    \
    Export<decltype(function)> { \
#function                \
    }
inline constexpr auto kExportInitialize = ALVO_EXPORT(alvo_plugin2_initialize);
inline constexpr auto kExportGetTypes = ALVO_EXPORT(alvo_plugin_get_types);
inline constexpr auto kExportFileversion = ALVO_EXPORT(getAlvoSharedLibFileversion);
inline constexpr auto kExportProductversion = ALVO_EXPORT(getAlvoSharedLibProductversion);
#undef ALVO_EXPORT

}  // namespace alvo::plugin2::iface
