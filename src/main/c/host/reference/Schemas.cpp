#include "host/reference/Schemas.h"

#include <filesystem>
#include <stdexcept>

#include "comp/util/xml/XmlReader.h"
#include "host/reference/Resources.h"

namespace alvo::host {

namespace {

using plugin2::iface::ISchemaResolverService;

std::string ladeSchema(const ISchemaResolverService& resolver, const std::string& name) {
    if (EmbeddedFile datei{};
        resolver.resolveSchema(name, datei.data, datei.inflatedSize, datei.packedSize)) {
        return inflated(datei);
    }
    if (name == "th000008_extern.xsd") {
        return inflated(kTransferHeaderSchema);
    }
    if (name == "ndh000010_extern.xsd") {
        return inflated(kNutzdatenHeaderSchema);
    }
    throw std::runtime_error("neither plug-in nor host has the schema " + name);
}

void sammle(const ISchemaResolverService& resolver, const std::filesystem::path& ort,
            std::map<std::string, std::string>& schemas) {
    const std::string name = ort.filename();
    if (schemas.contains(name)) {
        return;
    }
    const std::string& schema = schemas.emplace(name, ladeSchema(resolver, name)).first->second;

    using namespace util::xml;
    XPath include = XPath::fromText("/schema/include", XPath::kAllResults);
    const int location = include.add(XPath::fromText("@schemaLocation", XPath::kAllResults));
    XPath query;
    const int includes = query.add(include);
    const XmlLeseErgebnis gelesen = readXml(schema.data(), schema.size(), query, "", nullptr, "ISO-8859-15");
    if (gelesen.hasError()) {
        throw std::runtime_error("the schema " + name + " is damaged: " + gelesen.getErrorMessage());
    }
    for (const XmlLeseErgebnis& eintrag : gelesen.getResults(includes)) {
        sammle(resolver, eintrag.getText(location), schemas);
    }
}

}  // namespace

std::map<std::string, std::string> sammleSchemas(const ISchemaResolverService& resolver) {
    std::string name;
    if (!resolver.getSchemaName(name)) {
        throw std::runtime_error("the plug-in names no schema");
    }
    std::map<std::string, std::string> schemas;
    sammle(resolver, name, schemas);
    return schemas;
}

}  // namespace alvo::host
