#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "comp/base/xml/XmlPlatform.h"

namespace noktrarules_27_0 {

/// The one place where the runtime sets up an XML parser: namespaces on, and nothing validated or loaded.
class NutzdatenParser {
public:
    /// `handler` gets the content, the errors and the start of a DOCTYPE, which it must reject.
    void parse(std::string_view dokument, xercesc::DefaultHandler& handler);

private:
    void parseGewoehnliches(std::string_view dokument, xercesc::DefaultHandler& handler);

    alvo::XmlPlatform plattform_;
    std::unique_ptr<xercesc::SAX2XMLReader> behaltenerParser_;
    std::size_t gelesenSeitErneuerung_ = 0;
};

}  // namespace noktrarules_27_0
