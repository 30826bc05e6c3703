#pragma once

#include <memory>

#include "comp/noktrarules/control/api/IXMLReader.h"
#include "comp/noktrarules/control/xml/EinleseFehler.h"
#include "comp/noktrarules/control/xml/NutzdatenLeseKontext.h"

namespace noktrarules_27_0 {

class NutzdatenParser;

/// Reads payloads: every element without children is a field. It opens no file and no connection and
/// rejects a DOCTYPE. A payload that declares no encoding is ISO-8859-15.
///
/// One reader for many payloads is faster than one for each; no read affects a later one.
class NXMLReader : public IXMLReader {
public:
    NXMLReader();
    ~NXMLReader() override;

    /// Any failure of the parse, a value that `ziel` refuses included, throws `XMLException` with its cause.
    /// What was read before an exception stays in `ziel` and `fehlerListe`.
    void readNXml(const std::string& nutzdaten, const NutzdatenLeseKontext& ziel,
                  const std::vector<std::string>& vordruckDatenarten, ILogger* logger,
                  std::vector<EinleseFehler>* fehlerListe) override;

private:
    std::unique_ptr<NutzdatenParser> parser_;
};

}  // namespace noktrarules_27_0
