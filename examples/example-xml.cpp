#include "example-xml.h"

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace example {

namespace {

namespace x = xercesc;

/// Nests with the plug-in's own, which lives while the plug-in is loaded.
struct XmlPlattform {
    XmlPlattform() { x::XMLPlatformUtils::Initialize(); }
    ~XmlPlattform() { x::XMLPlatformUtils::Terminate(); }
    XmlPlattform(const XmlPlattform&) = delete;
    XmlPlattform& operator=(const XmlPlattform&) = delete;
};

std::string latin9(const XMLCh* text, XMLSize_t laenge) {
    const x::TranscodeToStr bytes(text, laenge, "ISO-8859-15");
    return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
}

std::string attribut(const x::Attributes& attribute, const char16_t* name) {
    const XMLCh* wert = attribute.getValue(name);
    return wert != nullptr ? latin9(wert, x::XMLString::stringLen(wert)) : "";
}

/// Passes each element's local name, whatever its prefix, to the reader that derives from it, and stops where
/// that reader has all that it wants.
class Leser : public x::DefaultHandler {
public:
    /// False when the text up to where the reader stops is no well-formed document, or declares an entity.
    bool lese(const std::string& text) {
        const XmlPlattform plattform;
        try {
            const std::unique_ptr<x::SAX2XMLReader> reader(x::XMLReaderFactory::createXMLReader());
            reader->setFeature(x::XMLUni::fgSAX2CoreNameSpaces, true);
            reader->setFeature(x::XMLUni::fgSAX2CoreValidation, false);
            reader->setFeature(x::XMLUni::fgXercesLoadSchema, false);
            reader->setFeature(x::XMLUni::fgXercesLoadExternalDTD, false);
            reader->setFeature(x::XMLUni::fgXercesDisableDefaultEntityResolution, true);
            reader->setContentHandler(this);
            reader->setDeclarationHandler(this);
            reader->setErrorHandler(this);
            x::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"");
            quelle.setCopyBufToStream(false);  // the text outlives the reader
            // As the plug-in reads it, also where the document declares no encoding.
            quelle.setEncoding(u"ISO-8859-15");
            // Step by step, so that what follows the reader's last element is left unread.
            x::XMLPScanToken stelle;
            if (!reader->parseFirst(quelle, stelle)) {
                return false;
            }
            while (!fertig() && reader->parseNext(stelle)) {
            }
            return true;
        } catch (const x::SAXException&) {
        } catch (const x::XMLException&) {
        }
        return false;
    }

protected:
    /// Called with the element's local name, when `tiefe()` counts it already.
    virtual void beginn(const XMLCh* name, const x::Attributes& attribute) = 0;
    /// Called while `tiefe()` still counts the element.
    virtual void ende() {}
    virtual bool fertig() const { return false; }

    /// How many elements are open.
    std::size_t tiefe() const { return tiefe_; }

private:
    void startElement(const XMLCh*, const XMLCh* name, const XMLCh*, const x::Attributes& attribute) final {
        // The platform's time grows with the square of the depth; the plug-in refuses such a document too.
        if (tiefe_ == kMaxTiefe) {
            throw x::SAXException(u"Elemente sind tiefer als 256 Ebenen verschachtelt");
        }
        ++tiefe_;
        beginn(name, attribute);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) final {
        ende();
        --tiefe_;
    }

    // An entity lets a small document grow without bound, and the plug-in refuses the document anyway.
    void internalEntityDecl(const XMLCh*, const XMLCh*) final { refuse(); }
    void externalEntityDecl(const XMLCh*, const XMLCh*, const XMLCh*) final { refuse(); }
    [[noreturn]] static void refuse() { throw x::SAXException(u"Entity-Deklarationen sind nicht erlaubt"); }

    static constexpr std::size_t kMaxTiefe = 256;
    std::size_t tiefe_ = 0;
};

bool heisst(const XMLCh* name, const char16_t* erwartet) {
    return x::XMLString::equals(name, erwartet);
}

/// Reads the first `/Noktra/TransferHeader/HerstellerID` and stops behind it, as alvo-host does: a header
/// without the number is read on, and a later one may still give it.
class HerstellerIdLeser : public Leser {
public:
    std::string wert;

private:
    static constexpr std::array<const char16_t*, 3> kPfad = {u"Noktra", u"TransferHeader", u"HerstellerID"};

    void beginn(const XMLCh* name, const x::Attributes&) override {
        if (imHerstellerId()) {
            kindGesehen_ = true;
        } else if (treffer_ == tiefe() - 1 && heisst(name, kPfad[treffer_])) {
            treffer_ = tiefe();
        }
    }

    // Its text up to a child element, as for alvo-host.
    void characters(const XMLCh* text, XMLSize_t laenge) override {
        if (imHerstellerId() && !kindGesehen_) {
            wert += latin9(text, laenge);
        }
    }

    void ende() override {
        if (treffer_ == tiefe()) {
            fertig_ = imHerstellerId();
            --treffer_;
        }
    }

    bool fertig() const override { return fertig_; }

    /// Whether the innermost open element is the number, or one inside it.
    bool imHerstellerId() const { return treffer_ == kPfad.size(); }

    std::size_t treffer_ = 0;  ///< How many of the open elements, from the root, follow the number's path.
    bool kindGesehen_ = false;
    bool fertig_ = false;
};

class VorlagenLeser : public Leser {
public:
    Vorlagenkopf kopf;

private:
    void beginn(const XMLCh* name, const x::Attributes& attribute) override {
        if (tiefe() == 1) {
            kopf.veranlagungszeitraum = attribut(attribute, u"qi-veranlagungszeitraum");
        } else if (tiefe() == 2) {
            inVorbereitung_ = heisst(name, u"fixierungsklasse") &&
                              attribut(attribute, u"klassenname") == "UStVAVorbereitung";
            if (heisst(name, u"variable")) {
                setze(kopf.variablen, attribute);
            }
        } else if (tiefe() == 3 && inVorbereitung_ && heisst(name, u"variable")) {
            setze(kopf.vorbereitung, attribute);
        }
    }

    static void setze(alvo::print2::SimplyTypedMap& variablen, const x::Attributes& attribute) {
        variablen.setStringVariable(attribut(attribute, u"name"), attribut(attribute, u"wert"));
    }

    bool inVorbereitung_ = false;
};

}  // namespace

std::string leseHerstellerId(const std::string& transferXml) {
    HerstellerIdLeser leser;
    return leser.lese(transferXml) ? leser.wert : "";
}

Vorlagenkopf leseVorlagenkopf(const std::string& vorlage) {
    VorlagenLeser leser;
    if (!leser.lese(vorlage)) {
        throw std::runtime_error("the template cannot be read");
    }
    return leser.kopf;
}

}  // namespace example
