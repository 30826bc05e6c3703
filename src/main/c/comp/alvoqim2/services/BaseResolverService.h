#pragma once

#include <span>
#include <string>
#include <string_view>

#include "comp/alvoqim2/services/BasePluginService.h"

namespace alvo::qim2 {

/// One schema file of a data type.
struct SchemaEintrag {
    std::string_view dateiname;

    /// Sets both sizes and answers the file's zlib stream.
    const unsigned char* (*liefereDaten)(int& entpackteGroesse, int& gepackteGroesse);
};

/// Resolves schema files from a table. A data type adds the name of its top-level schema.
class BaseResolverService : public BasePluginService<iface::ISchemaResolverService> {
public:
    /// The table must outlive the service.
    BaseResolverService(iface::IHostKontext* hostKontext, const SchemaEintrag* tabelle, unsigned anzahl)
        : BasePluginService(hostKontext), tabelle_(tabelle, anzahl) {}

    /// For an unknown name only `entpackteGroesse` changes, to 0.
    bool resolveSchema(std::string name, const unsigned char*& daten, int& entpackteGroesse,
                       int& gepackteGroesse) const override;

    std::string getSchemaTeil() const override { return "NN"; }
    std::string getSchemaZusatz() const override { return ""; }

private:
    std::span<const SchemaEintrag> tabelle_;
};

/// The generation of the transfer schema that the host is set up for; 8 unless its settings say otherwise.
int getTransferSchemaVersion(iface::IHostKontext* hostKontext);

}  // namespace alvo::qim2
