#include "example-xml.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

/// Follows the open elements by their local names, whatever their prefixes.
class Leser : public x::DefaultHandler {
public:
    /// False when the text is no well-formed document, or declares an entity.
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
            // As the plug-in reads it, also where the document declares no encoding.
            quelle.setEncoding(u"ISO-8859-15");
            reader->parse(quelle);
            return true;
        } catch (const x::SAXException&) {
        } catch (const x::XMLException&) {
        }
        return false;
    }

protected:
    virtual void beginn(const x::Attributes&) {}
    virtual void ende() {}

    std::vector<std::string> pfad_;

private:
    void startElement(const XMLCh*, const XMLCh* name, const XMLCh*, const x::Attributes& attribute) final {
        // The platform's time grows with the square of the depth; the plug-in refuses such a document too.
        if (pfad_.size() == kMaxTiefe) {
            throw x::SAXException(u"Elemente sind tiefer als 256 Ebenen verschachtelt");
        }
        pfad_.push_back(latin9(name, x::XMLString::stringLen(name)));
        beginn(attribute);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) final {
        ende();
        pfad_.pop_back();
    }

    // An entity lets a small document grow without bound, and the plug-in refuses the document anyway.
    void internalEntityDecl(const XMLCh*, const XMLCh*) final { refuse(); }
    void externalEntityDecl(const XMLCh*, const XMLCh*, const XMLCh*) final { refuse(); }
    [[noreturn]] static void refuse() { throw x::SAXException(u"Entity-Deklarationen sind nicht erlaubt"); }

    static constexpr std::size_t kMaxTiefe = 256;
};

class HerstellerIdLeser : public Leser {
public:
    std::string wert;

private:
    // Only the first counts, and its text up to a child element, as for alvo-host.
    void characters(const XMLCh* text, XMLSize_t laenge) override {
        if (!gelesen_ && imHerstellerId(pfad_.size())) {
            wert += latin9(text, laenge);
        }
    }

    void beginn(const x::Attributes&) override { gelesen_ = gelesen_ || imHerstellerId(pfad_.size() - 1); }
    void ende() override { gelesen_ = gelesen_ || imHerstellerId(pfad_.size()); }

    /// Whether the first `tiefe` open elements are the number's path.
    bool imHerstellerId(std::size_t tiefe) const {
        static const std::vector<std::string> kPfad = {"Noktra", "TransferHeader", "HerstellerID"};
        return tiefe == kPfad.size() && std::equal(kPfad.begin(), kPfad.end(), pfad_.begin());
    }

    bool gelesen_ = false;
};

class VorlagenLeser : public Leser {
public:
    Vorlagenkopf kopf;

private:
    void beginn(const x::Attributes& attribute) override {
        const std::size_t tiefe = pfad_.size();
        const bool inFixierung = tiefe >= 2 && pfad_[1] == "fixierungsklasse";
        if (tiefe == 1) {
            kopf.veranlagungszeitraum = attribut(attribute, u"qi-veranlagungszeitraum");
        } else if (tiefe == 2 && inFixierung) {
            inVorbereitung_ = attribut(attribute, u"klassenname") == "UStVAVorbereitung";
        } else if (tiefe == 2 && pfad_[1] == "variable") {
            setze(kopf.variablen, attribute);
        } else if (tiefe == 3 && inFixierung && inVorbereitung_ && pfad_[2] == "variable") {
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
