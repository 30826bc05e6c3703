#pragma once

#include <string>
#include <vector>

namespace noktrarules_27_0 {

class EinleseFehler;
class ILogger;
struct NutzdatenLeseKontext;

/// Turns the XML of one payload into field values.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    /// Appends to `fehlerListe` what is wrong with a well-formed document. One that cannot be parsed throws
    /// `XMLException`, an empty one `std::runtime_error`. For a data kind in `vordruckDatenarten` the root
    /// element is no part of the field paths.
    virtual void readNXml(const std::string& nutzdaten, const NutzdatenLeseKontext& ziel,
                          const std::vector<std::string>& vordruckDatenarten, ILogger* logger,
                          std::vector<EinleseFehler>* fehlerListe) = 0;
};

}  // namespace noktrarules_27_0
