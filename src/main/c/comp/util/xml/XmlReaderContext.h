#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>

#include "comp/base/xml/XmlPlatform.h"
#include "comp/util/xml/Parsers.h"
#include "comp/util/xml/Transcoding.h"
#include "comp/util/xml/XPath.h"
#include "comp/util/xml/XmlKnoten.h"

namespace alvo::util::xml {

/// Where a parse stands: all that must last from one pass to the next.
struct XmlReaderContext {
    struct OpenElement {
        std::size_t contentStart = 0;
        std::shared_ptr<const NamespaceMap> namespaces;
    };

    /// How many children of one name the element has whose content starts at `parent`.
    struct NameCounter {
        std::size_t parent = 0;
        std::int32_t count = 0;
    };

    XmlPlatform platform;
    /// Made by the first pass.
    std::optional<SaxReader> reader;
    xercesc::XMLPScanToken scanToken;
    bool moreToParse = false;

    std::string encoding{kDefaultEncoding};
    bool encodingDeclared = false;
    /// The encoding that the parser reads the text in, which `encoding` need not name. Known once the prolog
    /// has been read.
    std::string sourceEncoding;

    XPathSteps elementPath;
    std::vector<OpenElement> openElements;
    std::size_t namespacesInForce = 0;
    /// One map for each depth. The next parent takes over the counters, so a repeated structure allocates
    /// nothing.
    std::vector<std::unordered_map<std::string, NameCounter>> nameCounters;
};

}  // namespace alvo::util::xml
