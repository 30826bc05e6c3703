#include "comp/util/xml/Parsers.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

SaxReader::SaxReader() {
    using xercesc::XMLUni;
    setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    setFeature(XMLUni::fgXercesSchema, false);
    setFeature(XMLUni::fgSAX2CoreValidation, false);
    setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    setFeature(XMLUni::fgXercesLoadSchema, false);
    setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    setErrorHandler(&handler_);

    // Any DTD handler has `entityDecl` called, which unlike a declaration handler hears of every entity.
    setDTDHandler(&handler_);

    // The reader shows its locator only to a content handler, at the start of a document.
    setContentHandler(&handler_);
    startDocument();
    setContentHandler(nullptr);
}

void SaxReader::refuse(std::string_view reason) const {
    throw xercesc::SAXParseException(XmlChString(reason).get(), *handler_.locator);
}

void SaxReader::entityDecl(const xercesc::DTDEntityDecl&, bool, bool) {
    refuse("Entity-Deklarationen sind nicht erlaubt");
}

DomParser::DomParser() {
    setSkipDTDValidation(true);
    setLoadSchema(false);
    setLoadExternalDTD(false);
    setDisableDefaultEntityResolution(true);
    setErrorHandler(&handler_);
}

}  // namespace alvo::util::xml
