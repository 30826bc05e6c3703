#include "comp/noktrarules/control/xml/NutzdatenParser.h"

#include <algorithm>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "comp/base/xml/XmlDeclaration.h"
#include "comp/noktrarules/control/xml/Transkodierung.h"

namespace noktrarules_27_0 {

namespace {

using xercesc::XMLUni;

constexpr std::string_view kGewoehnlicheDeklaration = R"(<?xml version="1.0" encoding="ISO-8859-15"?>)";
constexpr std::string_view kByteOrderMarks[] = {alvo::kUtf8ByteOrderMark, "\xFE\xFF", "\xFF\xFE"};

/// A parser remembers every namespace and prefix it has met, so it is replaced after this much input.
constexpr std::size_t kBytesJeParser = 256 * 1024;

/// The light scanner compares each attribute of a tag with all before it, so it gets no large payload.
constexpr std::size_t kMaxGewoehnlicheLaenge = 32 * 1024;

/// What follows the first `marke`; empty when there is none.
std::string_view hinter(std::string_view text, std::string_view marke) {
    const std::size_t position = text.find(marke);
    return position == std::string_view::npos ? std::string_view() : text.substr(position + marke.size());
}

/// The light scanner would skip any DOCTYPE without telling, and the full one a DOCTYPE that declares
/// nothing.
bool hatDoctype(std::string_view dokument) {
    while (true) {
        dokument = hinter(dokument, "<");
        if (dokument.starts_with('?')) {
            dokument = hinter(dokument, "?>");
        } else if (dokument.starts_with("!--")) {
            dokument = hinter(hinter(dokument, "!--"), "-->");
        } else {
            return dokument.starts_with("!DOCTYPE");
        }
    }
}

bool nenntKodierung(std::string_view dokument) {
    const auto beginntMit = [&](std::string_view bom) { return dokument.starts_with(bom); };
    return alvo::declaresEncoding(dokument) || std::ranges::any_of(kByteOrderMarks, beginntMit);
}

std::unique_ptr<xercesc::SAX2XMLReader> erzeugeParser(const XMLCh* scanner) {
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(scanner));
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return parser;
}

/// A null `kodierung` leaves it to the document.
template <typename Zeichen>
void lies(xercesc::SAX2XMLReader& parser, std::basic_string_view<Zeichen> dokument, const XMLCh* kodierung,
          xercesc::DefaultHandler& handler) {
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(dokument.data()),
                                      dokument.size() * sizeof(Zeichen), XMLUni::fgZeroLenString);
    quelle.setCopyBufToStream(false);
    quelle.setEncoding(kodierung);
    parser.setContentHandler(&handler);
    parser.setErrorHandler(&handler);
    parser.setLexicalHandler(&handler);
    parser.parse(quelle);
}

}  // namespace

void NutzdatenParser::parse(std::string_view dokument, xercesc::DefaultHandler& handler) {
    if (hatDoctype(dokument)) {
        handler.startDTD(nullptr, nullptr, nullptr);
    }
    // Anything else gets a parser of its own: a kept one would carry the XML version over.
    if (dokument.starts_with(kGewoehnlicheDeklaration) && dokument.size() <= kMaxGewoehnlicheLaenge) {
        parseGewoehnliches(dokument, handler);
    } else {
        lies(*erzeugeParser(XMLUni::fgIGXMLScanner), dokument,
             nenntKodierung(dokument) ? nullptr : u"ISO-8859-15", handler);
    }
}

void NutzdatenParser::parseGewoehnliches(std::string_view dokument, xercesc::DefaultHandler& handler) {
    // Taken out, so that a parser that fails in the middle of a document is not used again.
    std::unique_ptr<xercesc::SAX2XMLReader> parser = std::move(behaltenerParser_);
    if (!parser) {
        parser = erzeugeParser(XMLUni::fgWFXMLScanner);
        gelesenSeitErneuerung_ = 0;
    }
    lies<XMLCh>(*parser, nachUtf16(dokument), XMLUni::fgXMLChEncodingString, handler);
    gelesenSeitErneuerung_ += dokument.size();
    if (gelesenSeitErneuerung_ < kBytesJeParser) {
        behaltenerParser_ = std::move(parser);
    }
}

}  // namespace noktrarules_27_0
