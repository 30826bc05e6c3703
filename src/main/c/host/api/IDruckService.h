#pragma once

#include <string>

#include "host/api/Export.h"

namespace alvo::print2 {
class ObjectAllocator;
}

namespace alvo::plugin2::iface {

class IPrintDaten;
class IVorgang;

/// The print classes that a template may name.
class ALVO_API IDruckklassenRegistrierung {
public:
    virtual ~IDruckklassenRegistrierung() = default;

    /// Takes over the allocator. It replaces an earlier one of that name. The host must delete it, and
    /// release all that it created, before it unloads the plug-in.
    virtual void registriere(const std::string& name, print2::ObjectAllocator* allocator) = 0;
};

/// Renders one payload block as a PDF.
class ALVO_API IDruckService {
public:
    virtual ~IDruckService() = default;

    /// 0 when the file that `daten` names was written. `druckeVorgang` turns a `std::exception` into
    /// 610001001 and lets any other exception through. No option is defined; pass 0.
    virtual int drucke(IVorgang& vorgang, const IPrintDaten& daten, const std::string& seitenbeschreibung,
                       bool mehrereBloecke, int optionen) = 0;

    virtual IDruckklassenRegistrierung& getRegistrierung() = 0;
};

}  // namespace alvo::plugin2::iface
