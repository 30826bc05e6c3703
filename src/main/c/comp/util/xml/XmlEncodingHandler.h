#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace alvo::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The platform's advanced document handler with every operation empty.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

/// Checks the encoding that the XML declaration names. A document that names none is never refused.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    /// An empty `expectedEncoding` accepts any.
    explicit XmlEncodingHandler(std::string_view expectedEncoding);

    /// The name as it was declared, but only if one was expected; otherwise "ISO-8859-15".
    std::string getEncoding() const { return encoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

    /// The encoding in which the platform reads a document whose input names none: the declared one, else
    /// UTF-8.
    std::string getSourceEncoding() const { return sourceEncoding_; }

    /// Throws `WrongEncodingException`. Case and surrounding blanks make no difference.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* detectedEncoding) override;

private:
    std::string expectedEncoding_;
    std::string encoding_;
    bool encodingDeclared_ = false;
    std::string sourceEncoding_ = "UTF-8";
};

}  // namespace alvo::util::xml
