/*
 * Runs one pass of a progressive Xerces parse over a text in memory and turns its outcome into a
 * result. `readXmlPass` takes the context from the holder or makes its own, reads the prolog if
 * that context has no reader yet, and then steps on until the document ends or the handler reports
 * a stop. Reader, scan token and encoding stay in the context for the next pass. Wrong encodings,
 * platform errors and parse errors become a status, while exhausted memory leaves as
 * `std::bad_alloc`.
 */
#include "comp/util/xml/XmlReader.h"

#include <new>
#include <optional>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/base/Concat.h"
#include "comp/base/xml/XmlDeclaration.h"
#include "comp/util/xml/ErrorTexts.h"
#include "comp/util/xml/Transcoding.h"
#include "comp/util/xml/TransformationSet.h"
#include "comp/util/xml/XmlEncodingHandler.h"
#include "comp/util/xml/XmlReaderContext.h"
#include "comp/util/xml/XmlReaderHandler.h"

namespace alvo::util::xml {

namespace {

constexpr std::string_view kReadError = "Fehler beim Einlesen der XML-Daten";

/// Empty where the parser is to follow the document.
std::string_view encodingToForce(std::string_view text, std::string_view expectedEncoding) {
    if (!expectedEncoding.empty()) {
        return expectedEncoding;
    }
    // An XML parser takes a document without a mark or a declaration for UTF-8, so the default has
    // to be forced on it. An empty answer leaves the choice to the parser.
    return text.starts_with(kUtf8ByteOrderMark) || declaresEncoding(text) ? "" : kDefaultEncoding;
}

/// Takes a handler off the reader, which may outlive it, however the scope is left.
template <typename Action>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Action action) : action_(action) {}
    ~AtScopeEnd() { action_(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Action action_;
};

bool readProlog(XmlReaderContext& context, std::string_view text, std::string_view expectedEncoding) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                      u"XML Document");
    // The parser reads the caller's bytes in place instead of a copy, which is why they must stay
    // put until the last pass on this context.
    source.setCopyBufToStream(false);
    const std::string_view forcedEncoding = encodingToForce(text, expectedEncoding);
    if (!forcedEncoding.empty()) {
        source.setEncoding(XmlChString(forcedEncoding).get());
    }

    // The reader enters the context before the prolog is parsed. If that throws, `moreToParse` is
    // still false, so a later pass finds a reader, skips the prolog and reads nothing.
    SaxReader& reader = context.reader.emplace();
    XmlEncodingHandler encodingHandler(expectedEncoding);
    reader.installAdvDocHandler(&encodingHandler);
    // Declared after the handler and therefore destroyed before it. The flag is copied here
    // because error results report it too, and this also runs when the parse throws.
    const AtScopeEnd uninstall([&] {
        reader.removeAdvDocHandler(&encodingHandler);
        context.encodingDeclared = encodingHandler.isEncodingDeclared();
    });
    const bool more = reader.parseFirst(source, context.scanToken);
    context.encoding = encodingHandler.getEncoding();
    context.sourceEncoding = forcedEncoding.empty() ? encodingHandler.getSourceEncoding() : forcedEncoding;
    return more;
}

void readElements(XmlReaderContext& context, XmlReaderHandler& handler) {
    SaxReader& reader = *context.reader;
    reader.setContentHandler(&handler);
    const AtScopeEnd uninstall([&] { reader.setContentHandler(nullptr); });

    // A parser that has thrown cannot go on, so the flag stays down until the pass has ended well.
    bool more = std::exchange(context.moreToParse, false);
    // The stop is tested before the next step, so a stop leaves `more` true and a later pass goes
    // on right behind the last tag read. `beginStep` must come before `parseNext`, as it notes the
    // offset where the step starts.
    while (more && !handler.isStopReached()) {
        handler.beginStep();
        more = reader.parseNext(context.scanToken);
    }
    // Reached at the end of the document and after an early stop, but not after an exception.
    handler.endPass();
    context.moreToParse = more;
}

}  // namespace

XmlReaderContextHolder::XmlReaderContextHolder() : context_(std::make_unique<XmlReaderContext>()) {}

XmlReaderContextHolder::~XmlReaderContextHolder() = default;

void XmlReaderContextHolder::reset(XmlReaderContext* context) {
    // Resetting a `unique_ptr` to the pointer it already holds would delete the context and keep a
    // dangling pointer to it.
    if (context != context_.get()) {
        context_.reset(context);
    }
}

XmlLeseErgebnis readXml(const char* text, std::size_t length, const XPath& querySet,
                        std::string_view stopPath, XmlReaderContextHolder* holder,
                        std::string_view expectedEncoding) {
    TransformationSet none;
    return readXmlPass(text, length, querySet, stopPath, holder, expectedEncoding, none, nullptr);
}

XmlLeseErgebnis readXmlPass(const char* text, std::size_t length, const XPath& querySet,
                            std::string_view stopPath, XmlReaderContextHolder* holder,
                            std::string_view expectedEncoding, TransformationSet& transformations,
                            std::string* output) {
    std::optional<XmlReaderContext> ownContext;
    // A holder that was reset to null counts as no holder: the pass uses a context of its own,
    // which ends with the call.
    XmlReaderContext& context = holder && holder->get() ? *holder->get() : ownContext.emplace();
    const std::string_view document(text, length);
    XmlReaderHandler handler(context, document, querySet, stopPath, transformations, output);
    if (ownContext) {
        handler.skipUnreachableElements();
    }

    try {
        // A context with a reader has its prolog behind it, so `expectedEncoding` has an effect
        // only in the first pass.
        if (!context.reader) {
            context.moreToParse = readProlog(context, document, expectedEncoding);
        }
        readElements(context, handler);
        return {handler.takeEntries(), context.encoding, context.encodingDeclared};
    } catch (const WrongEncodingException& error) {
        return {XmlLeseErgebnis::kWrongEncoding, error.what(), context.encodingDeclared};
    } catch (const xercesc::XMLException& error) {
        return {XmlLeseErgebnis::kPlatformError,
                concat(kReadError, ". ", codeAndMessage(error.getCode(), error.getMessage())),
                context.encodingDeclared};
    } catch (const xercesc::SAXParseException& error) {
        return {XmlLeseErgebnis::kParseError, concat(kReadError, " in ", positionAndMessage(error)),
                handler.takeEntries(), context.encoding, context.encodingDeclared};
    } catch (const xercesc::OutOfMemoryException&) {
        // Xerces has a separate exception type for this, not derived from `XMLException`, so the
        // handler above does not catch it.
        throw std::bad_alloc();
    }
}

}  // namespace alvo::util::xml
