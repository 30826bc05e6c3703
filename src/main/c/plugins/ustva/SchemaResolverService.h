#pragma once

#include <string>

#include "comp/alvoqim2/services/BaseResolverService.h"

namespace alvo::ustva::az2015 {

/// The schemas of the transfer document and of the payload.
class SchemaResolverService final : public qim2::BaseResolverService {
public:
    explicit SchemaResolverService(iface::IHostKontext* hostKontext);

    /// For the schema generation 11 this names a file that the plug-in does not carry.
    bool getSchemaName(std::string& name) const override;

    bool isSchemaOption() const override { return false; }
    std::string getSchemaTeil() const override { return "Teil3_TUMEK_AnmSt_v3.5"; }
};

}  // namespace alvo::ustva::az2015
