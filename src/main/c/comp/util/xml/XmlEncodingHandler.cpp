/*
 * Receives the XML declaration from the parser and remembers which encodings it reports. If an
 * encoding was expected, the declared one is compared with it, and a mismatch ends in an
 * exception.
 */
#include "comp/util/xml/XmlEncodingHandler.h"

#include "comp/base/Concat.h"
#include "comp/util/StringHelpers.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

XmlEncodingHandler::XmlEncodingHandler(std::string_view expectedEncoding)
    : expectedEncoding_(expectedEncoding), encoding_(kDefaultEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*,
                                 const XMLCh* detectedEncoding) {
    // Stored before the early returns, so it is kept even when nothing is declared or expected.
    if (detectedEncoding != nullptr && *detectedEncoding != u'\0') {
        sourceEncoding_ = StrX(detectedEncoding).str();
    }
    if (encoding == nullptr || *encoding == u'\0') {
        return;
    }
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    // Set before the comparison so that the error message can quote the declared name.
    encoding_ = StrX(encoding).str();
    if (compareIgnoreCase(trim(encoding_, kBlanks), trim(expectedEncoding_, kBlanks)) != 0) {
        throw WrongEncodingException(concat("Falsches Encoding der XML-Daten: \"", encoding_,
                                            "\". Erwartetes Encoding ist \"", expectedEncoding_, '"'));
    }
}

}  // namespace alvo::util::xml
