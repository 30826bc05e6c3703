/*
 * Hands the two embedded schemas to the base class as a table of file names and getter functions,
 * and names the transfer schema that fits the generation found in the host context.
 */
#include "plugins/ustva/SchemaResolverService.h"

#include <iterator>

#include "plugins/ustva/EmbeddedFiles.h"

namespace alvo::ustva::az2015 {

namespace {

constexpr int kNeuereGeneration = 11;

// The file is a template argument, so each instance is a plain function without state and fits
// into the table.
template <const EmbeddedFile& datei>
const unsigned char* liefere(int& entpackteGroesse, int& gepackteGroesse) {
    entpackteGroesse = datei.inflatedSize;
    gepackteGroesse = datei.packedSize;
    return datei.data;
}

constexpr auto getTransferSchema = liefere<kTransferSchema>;
constexpr auto getNutzdatenSchema = liefere<kNutzdatenSchema>;

constexpr qim2::SchemaEintrag kSchemas[] = {
    {"noktra0810_UStA_201501_extern.xsd", getTransferSchema},
    {"usta_201501.xsd", getNutzdatenSchema},
};

}  // namespace

SchemaResolverService::SchemaResolverService(iface::IHostKontext* hostKontext)
    : BaseResolverService(hostKontext, kSchemas, std::size(kSchemas)) {}

bool SchemaResolverService::getSchemaName(std::string& name) const {
    // Any generation other than 11 gets the 0810 name.
    name = qim2::getTransferSchemaVersion(getKontext()) == kNeuereGeneration
               ? "./noktra11_UStA_201501_extern.xsd"
               : "./noktra0810_UStA_201501_extern.xsd";
    return true;
}

}  // namespace alvo::ustva::az2015
