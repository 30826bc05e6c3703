#include "comp/util/xml/Parsers.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

namespace {

/// At every start tag the platform walks all attributes that are declared for the element.
constexpr std::size_t kMaxDeclaredAttributes = 256;

}  // namespace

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

    // Any DTD handler has `entityDecl` and `attDef` called, which hear of more than a declaration handler.
    setDTDHandler(&handler_);

    // The reader shows its locator only to a content handler, at the start of a document.
    setContentHandler(&handler_);
    startDocument();
    setContentHandler(nullptr);
}

void SaxReader::refuse(std::string_view reason) const {
    throw xercesc::SAXParseException(XmlChString(reason).get(), *handler_.locator);
}

void SaxReader::checkDepth(std::size_t depth) const {
    if (depth > kMaxElementDepth) {
        refuse(concat("Elemente sind tiefer als ", kMaxElementDepth, " Ebenen verschachtelt"));
    }
}

void SaxReader::entityDecl(const xercesc::DTDEntityDecl&, bool, bool) {
    refuse("Entity-Deklarationen sind nicht erlaubt");
}

void SaxReader::attDef(const xercesc::DTDElementDecl&, const xercesc::DTDAttDef& attribute, bool) {
    const xercesc::XMLAttDef::DefAttTypes kind = attribute.getDefaultType();
    if (kind == xercesc::XMLAttDef::Default || kind == xercesc::XMLAttDef::Fixed) {
        refuse("Vorgabewerte für Attribute sind nicht erlaubt"_l9);
    }
    if (++declaredAttributes_ > kMaxDeclaredAttributes) {
        refuse(concat("Es sind mehr als ", kMaxDeclaredAttributes, " Attribute deklariert"));
    }
}

DomParser::DomParser() {
    setSkipDTDValidation(true);
    setLoadSchema(false);
    setLoadExternalDTD(false);
    setDisableDefaultEntityResolution(true);
    setErrorHandler(&handler_);
}

}  // namespace alvo::util::xml
