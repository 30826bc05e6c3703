/*
 * Runs one processing call against the plug-in's service, with the object itself as the interface
 * through which the service asks for parameters and hands back its findings. Reading must come
 * first, since processing and logging work on the payload that reading has stored. A separate
 * function gets the maker's number from a document without any service.
 */
#include "host/reference/Vorgang.h"

#include <utility>

#include "comp/util/xml/XmlReader.h"
#include "host/api/ResultCodes.h"
#include "host/reference/Log.h"

namespace alvo::host {

Vorgang::Vorgang(std::string xmlDaten, Auftrag auftrag)
    : xmlDaten_(std::move(xmlDaten)), auftrag_(std::move(auftrag)) {}

int Vorgang::pruefe(plugin2::iface::INoktraDataProcessingService& service,
                    const plugin2::iface::IDefdaten* defdaten) {
    const int code = service.readNutzdaten(*this, nullptr);
    if (code != plugin2::iface::kOk) {
        return code;
    }
    nutzdaten_->logContent(&Log::instance());
    // The reference host has no message texts of its own.
    const plugin2::iface::IFehlertexte fehlertexte;
    return service.bearbeiteVorgang(*this, defdaten, &fehlertexte, ergebnisXml_);
}

std::string leseHerstellerId(const std::string& xmlDaten) try {
    using namespace util::xml;
    // With room for one result the pass ends behind the header.
    XPath query;
    const int herstellerId = query.add(XPath::fromText("/Noktra/TransferHeader/HerstellerID", 1));
    const XmlLeseErgebnis gelesen =
        readXml(xmlDaten.data(), xmlDaten.size(), query, "", nullptr, "ISO-8859-15");
    // A reading error and an exception both end as an empty string, so callers need no error
    // handling of their own.
    return gelesen.hasError() ? "" : gelesen.getText(herstellerId);
} catch (const std::exception&) {
    return "";
}

}  // namespace alvo::host
