/*
 * Runs a payload through the kept parser with a handler that fills the caller's targets as the
 * parse proceeds. With debug logging on, a completed read is then logged as a test case built from
 * the result. Whatever is thrown in these steps leaves as an `XMLException` with a common message
 * prefix, but an empty payload is refused beforehand with a `std::runtime_error`.
 */
#include "comp/noktrarules/control/xml/NXMLReader.h"

#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/api/ILogger.h"
#include "comp/noktrarules/control/api/ISteuerungsInformation.h"
#include "comp/noktrarules/control/messages/XmlMaskierung.h"
#include "comp/noktrarules/control/run/TestfallXml.h"
#include "comp/noktrarules/control/xml/NXMLNutzdatenHandler.h"
#include "comp/noktrarules/control/xml/NutzdatenParser.h"
#include "comp/noktrarules/control/xml/Transkodierung.h"

namespace noktrarules_27_0 {

namespace {

std::string erzeugeTestfall(const std::string& datenart, const std::string& version, const IDaten* daten) {
    const std::string beschreibung =
        alvo::concat("Datenartversion laut N-XML-Reader: ", datenart, '-', version);
    return alvo::concat(testfallStartTag(beschreibung, "checkAll"), datenElement(daten),
                        "<Ergebnis></Ergebnis></Testfall>");
}

void protokolliereLeseergebnis(const NutzdatenLeseKontext& ziel, ILogger& logger) {
    const std::string datenart = ziel.steuerungsInformation->getDatenart();
    const std::string version = ziel.steuerungsInformation->getVersion();
    try {
        logger.debug(alvo::concat("Ergebnis des N-XML-Readers (", maskiereEinzeilig(datenart + '_' + version),
                                  "): ", erzeugeTestfall(datenart, version, ziel.daten)));
    } catch (const std::exception& fehler) {
        logger.debug(alvo::concat(kTestfallFehlgeschlagen, fehler.what()));
    }
}

XMLException parserFehler(const std::string& meldung) {
    return {"", "", "", "Fehler beim Parsen des N-XMLs: " + meldung};
}

}  // namespace

NXMLReader::NXMLReader() : parser_(std::make_unique<NutzdatenParser>()) {}

// Defined here because destroying `parser_` needs the complete `NutzdatenParser`, which the header
// only declares.
NXMLReader::~NXMLReader() = default;

void NXMLReader::readNXml(const std::string& nutzdaten, const NutzdatenLeseKontext& ziel,
                          const std::vector<std::string>& vordruckDatenarten, ILogger* logger,
                          std::vector<EinleseFehler>* fehlerListe) {
    if (nutzdaten.empty()) {
        throw std::runtime_error("Die übergebenen Nutzdaten dürfen nicht leer sein"_l9);
    }
    // A new handler for each read starts with an empty path, counters and buffer, so nothing
    // carries over from a read that broke off.
    NXMLNutzdatenHandler handler(ziel, vordruckDatenarten, logger, fehlerListe);
    try {
        parser_->parse(nutzdaten, handler);
        if (logger->isDebugEnabled()) {
            protokolliereLeseergebnis(ziel, *logger);
        }
    } catch (const xercesc::XMLException& fehler) {
        throw parserFehler(uebersetze(fehler.getMessage()));
    } catch (const xercesc::SAXParseException& fehler) {
        throw parserFehler(uebersetze(fehler.getMessage()));
    } catch (const std::exception& fehler) {
        // Such as the target refusing a value: the log must say what failed.
        throw parserFehler(fehler.what());
    } catch (...) {
        throw parserFehler("Unexpected Exception\n");
    }
}

}  // namespace noktrarules_27_0
