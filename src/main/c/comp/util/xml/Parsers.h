#pragma once

#include <cstddef>
#include <string_view>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

/// The only parsers of the utilities, set up for input from outside: they open no file and no connection,
/// validate nothing, and throw `xercesc::SAXParseException` at the first fatal error. They need an
/// `XmlPlatform` that outlives them.
namespace alvo::util::xml {

/// How deep elements may nest. The platform's time grows with the square of the depth.
inline constexpr std::size_t kMaxElementDepth = 256;

/// How many attributes an element may have, and how many namespace declarations may be in force at once. The
/// platform compares each attribute with all others, and searches all declarations for every name.
inline constexpr std::size_t kMaxAttributes = 256;
inline constexpr std::size_t kMaxNamespaces = 256;

/// Knows namespaces and source offsets. It refuses the declarations that put in what the text does not hold,
/// and let a small document cost much time: every entity, and every default value of an attribute.
class SaxReader final : public xercesc::SAX2XMLReaderImpl {
public:
    SaxReader();

    /// Ends the parse with a parse error at the current position.
    [[noreturn]] void refuse(std::string_view reason) const;

    /// Refuses an element below `kMaxElementDepth`. The root has the depth 1.
    void checkDepth(std::size_t depth) const;

private:
    struct Handler final : xercesc::DefaultHandler {
        void setDocumentLocator(const xercesc::Locator* value) override { locator = value; }

        const xercesc::Locator* locator = nullptr;
    };

    void entityDecl(const xercesc::DTDEntityDecl& entity, bool isParameter, bool isIgnored) override;
    void attDef(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute,
                bool isIgnored) override;

    Handler handler_;
    std::size_t declaredAttributes_ = 0;
};

/// For pieces of a document that a `SaxReader` has accepted. It ignores namespaces, because their
/// declarations may lie outside the piece.
class DomParser final : public xercesc::XercesDOMParser {
public:
    DomParser();

private:
    xercesc::DefaultHandler handler_;
};

}  // namespace alvo::util::xml
