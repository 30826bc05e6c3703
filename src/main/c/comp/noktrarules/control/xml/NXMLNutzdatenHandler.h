#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "comp/noktrarules/control/xml/EinleseFehler.h"
#include "comp/noktrarules/control/xml/NXMLIdentifierImpl.h"
#include "comp/noktrarules/control/xml/NutzdatenLeseKontext.h"

namespace noktrarules_27_0 {

class ILogger;

/// Turns the parser's events for one payload into field values. The root element states the data kind and
/// the version; every element without children is a field, its text untrimmed.
class NXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    /// Every field carries its whole path, so without these limits memory would grow with the square of a
    /// payload's size.
    static constexpr std::size_t kMaxTiefe = 256;
    static constexpr std::size_t kMaxPfadLaenge = 1024;

    /// Borrows all it is given.
    NXMLNutzdatenHandler(const NutzdatenLeseKontext& ziel, const std::vector<std::string>& vordruckDatenarten,
                         ILogger* logger, std::vector<EinleseFehler>* fehlerListe);

    void startElement(const XMLCh* uri, const XMLCh* lokalerName, const XMLCh* qName,
                      const xercesc::Attributes& attribute) override;
    void characters(const XMLCh* zeichen, XMLSize_t anzahl) override;
    void endElement(const XMLCh* uri, const XMLCh* lokalerName, const XMLCh* qName) override;

    /// A fatal error: entities could read files into values.
    void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;

    void warning(const xercesc::SAXParseException& fehler) override;
    void error(const xercesc::SAXParseException& fehler) override;

    /// Throws `fehler`, which ends the parse.
    void fatalError(const xercesc::SAXParseException& fehler) override;

    /// "/Anmeldungssteuern/Steuerfall"; empty outside the root.
    const std::string& aktuellerPfad() const { return element_.getName(); }

    /// The name and the indices of the current element.
    const NXMLIdentifierImpl& ermittleNameUndIndices() const { return element_; }

private:
    void leseDatenart(const std::string& lokalerName, const xercesc::Attributes& attribute);
    void betrete(const XMLCh* qName);
    void verlasse();
    void speichereFeld();
    void speichereZusatzdatum();
    void meldeAttribute(const std::string& lokalerName);
    void melde(EinleseFehler fehler, const std::string& meldung);
    void brichAb(const XMLCh* meldung);

    NutzdatenLeseKontext ziel_;
    const std::vector<std::string>& vordruckDatenarten_;
    ILogger* logger_;
    std::vector<EinleseFehler>* fehlerListe_;

    /// The open elements, also those that are no part of the path.
    std::size_t tiefe_ = 0;

    /// The open elements from `Zusatzdaten` down; 0 outside that section.
    std::size_t tiefeInZusatzdaten_ = 0;

    /// No child has started since the current element did.
    bool elementOffen_ = false;

    NXMLIdentifierImpl element_{"", {}};

    /// For the document and each element on the path: how many children of each name it has had.
    std::vector<std::map<std::string, int>> vorkommen_{1};

    std::string zusatzdatenName_;
    std::string textPuffer_;
};

}  // namespace noktrarules_27_0
