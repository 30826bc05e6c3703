/*
 * Builds a tree of elements from XML text out of Xerces SAX events. A stack of pointers leads to
 * the innermost open element: a start tag adds a child there and pushes it, character data is
 * appended there, and an end tag pops it. Xerces exceptions leave as standard ones.
 */
#include "comp/util/xml/XmlTree.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/base/Latin9.h"
#include "comp/base/xml/XmlPlatform.h"
#include "comp/util/xml/ErrorTexts.h"
#include "comp/util/xml/Parsers.h"

namespace alvo::util::xml {

namespace {

class TreeBuilder final : public xercesc::DefaultHandler {
public:
    XmlElement read(std::string_view text) {
        reader_.setContentHandler(this);
        reader_.parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                                 u"XML Document"));
        // Moves the root out of `document_`, so a builder serves for one document.
        return std::move(document_.children.at(0));
    }

private:
    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh*, const XMLCh*, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override {
        // The stack already holds `document_`, so the root is checked with 1 and its child with 2.
        reader_.checkDepth(open_.size());
        XmlElement& element = open_.back()->children.emplace_back();
        element.name = toLatin9(qualifiedName);
        element.line = locator_->getLineNumber();
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.emplace(toLatin9(attributes.getQName(i)), toLatin9(attributes.getValue(i)));
        }
        // The pointer stays valid while it is on the stack: a sibling is added only after this
        // element is popped, so the vector that holds it cannot grow before.
        open_.push_back(&element);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { open_.pop_back(); }

    void characters(const XMLCh* text, XMLSize_t length) override {
        // Appends, because text before and after a child element arrives in separate calls.
        open_.back()->text += toLatin9({text, length});
    }

    /// Unlike `StrX`, it tells where a foreign character stands.
    std::string toLatin9(std::u16string_view text) const {
        std::string result(text.size(), '\0');
        std::ranges::transform(text, result.begin(), [this](char16_t unit) {
            const std::optional<char> character = latin9::encode(unit);
            if (!character) {
                reader_.refuse("Zeichen fehlt in ISO-8859-15");
            }
            return *character;
        });
        return result;
    }

    XmlPlatform platform_;
    SaxReader reader_;
    const xercesc::Locator* locator_ = nullptr;
    XmlElement document_;
    // Starts with the nameless `document_`, so the root is added like any other child.
    std::vector<XmlElement*> open_{&document_};
};

}  // namespace

const std::string& XmlElement::get(std::string_view attribute) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    const auto entry = attributes.find(attribute);
    return entry == attributes.end() ? none : entry->second;
}

const XmlElement* XmlElement::find(std::string_view child) const {
    const auto found = std::ranges::find(children, child, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement readXmlTree(std::string_view text) try {
    return TreeBuilder().read(text);
} catch (const xercesc::SAXParseException& error) {
    throw std::runtime_error(positionAndMessage(error));
} catch (const xercesc::XMLException& error) {
    throw std::runtime_error(codeAndMessage(error.getCode(), error.getMessage()));
} catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
}

}  // namespace alvo::util::xml
