#include "comp/util/xml/SliceText.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/util/StringHelpers.h"
#include "comp/util/xml/ErrorTexts.h"
#include "comp/util/xml/Parsers.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

namespace {

using xercesc::DOMNode;

bool needsParser(char character) {
    return character == '<' || character == '&' || character == '\r';
}

/// All that counts for the text. The platform's time grows with the square of the element names in a tree.
TextSlice beforeFirstElement(TextSlice slice) {
    for (std::size_t at = slice.find('<'); at != TextSlice::npos; at = slice.find('<', at)) {
        const TextSlice markup = slice.substr(at);
        if (markup.starts_with("<!--")) {
            at = slice.find("-->", at + std::strlen("<!--"));
        } else if (markup.starts_with("<![CDATA[")) {
            at = slice.find("]]>", at);
        } else if (markup.starts_with("<?")) {
            at = slice.find("?>", at);
        } else {
            return slice.substr(0, at);
        }
    }
    return slice;
}

std::string asDocument(TextSlice slice) {
    // "]]>" may stand in an attribute value but not in content. Only content can hold "<", and there it ends
    // a CDATA section.
    const bool hasMarkup = slice.find('<') != TextSlice::npos;
    return concat("<r>", hasMarkup ? std::string(slice) : replaceAll(slice, "]]>", "]]&gt;"), "</r>");
}

std::u16string textOf(const DOMNode& element) {
    std::u16string text;
    for (const DOMNode* node = element.getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        if (node->getNodeType() == DOMNode::TEXT_NODE || node->getNodeType() == DOMNode::CDATA_SECTION_NODE) {
            text += node->getNodeValue();
        }
    }
    return text;
}

std::u16string parseText(const std::string& document, const XMLCh* encoding) {
    static struct {
        XmlPlatform platform;
        DomParser parser;
    } shared;

    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                                      u"doc");
    source.setEncoding(encoding);
    try {
        shared.parser.parse(source);
        std::u16string text = textOf(*shared.parser.getDocument()->getDocumentElement());
        shared.parser.resetDocumentPool();
        return text;
    } catch (const xercesc::SAXParseException&) {
        shared.parser.resetDocumentPool();
        throw;
    }
}

}  // namespace

std::string resolveSliceText(std::string_view path, TextSlice slice, Transcoder& transcoder) {
    slice = beforeFirstElement(slice);
    if (std::ranges::none_of(slice, needsParser)) {
        return std::string(slice);
    }
    const auto failure = [path](std::string_view kind, const std::string& details) {
        return std::runtime_error(
            concat("Fehler beim Auflösen der XML-Daten von \""_l9, path, '"', kind, details));
    };
    try {
        return transcoder.encode(parseText(asDocument(slice), transcoder.get()->getEncodingName()));
    } catch (const xercesc::XMLException& error) {
        throw failure(" (XMLException). ", codeAndMessage(error.getCode(), error.getMessage()));
    } catch (const xercesc::DOMException& error) {
        throw failure(" (DOMException). ", codeAndMessage(error.code, error.getMessage()));
    } catch (const xercesc::SAXParseException& error) {
        throw failure(" bei ", positionAndMessage(error));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

}  // namespace alvo::util::xml
