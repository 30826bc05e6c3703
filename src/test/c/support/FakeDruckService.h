/*
 * Records print jobs and class registrations in public members for a test to look at. One object
 * plays both the service and its registry, so `getRegistrierung` returns the fake itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/api/IDruckService.h"
#include "host/api/IPrintDaten.h"
#include "host/api/print/BaseObject.h"

namespace support {

/// A print service that only notes what it is asked for.
class FakeDruckService : public alvo::plugin2::iface::IDruckService,
                         public alvo::plugin2::iface::IDruckklassenRegistrierung {
public:
    using IPrintDaten = alvo::plugin2::iface::IPrintDaten;

    /// The result code for a block.
    std::function<int(const IPrintDaten&)> antwort = [](const IPrintDaten&) { return 0; };

    // Grows with each job, whereas the two members below keep the values of the last one.
    std::vector<std::string> dateinamen;
    std::string seitenbeschreibung;
    bool mehrereBloecke = false;
    std::vector<std::pair<std::string, std::unique_ptr<alvo::print2::ObjectAllocator>>> allocators;

    int drucke(alvo::plugin2::iface::IVorgang&, const IPrintDaten& daten, const std::string& vorlage,
               bool mehrere, int /*optionen*/) override {
        dateinamen.push_back(daten.getDateiname());
        seitenbeschreibung = vorlage;
        mehrereBloecke = mehrere;
        // Called after the job is noted, so a job that gets an error code is recorded too.
        return antwort(daten);
    }

    IDruckklassenRegistrierung& getRegistrierung() override { return *this; }

    // Takes ownership: the allocator is deleted with the fake, so the same pointer must not be
    // registered twice. Repeated names are kept as separate entries in order of registration.
    void registriere(const std::string& name, alvo::print2::ObjectAllocator* allocator) override {
        allocators.emplace_back(name, allocator);
    }
};

}  // namespace support
