#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "comp/util/xml/XPath.h"
#include "comp/util/xml/XmlLeseErgebnis.h"

namespace alvo::util::xml {

class TransformationSet;
struct XmlReaderContext;

/// Lets a later pass go on where an earlier one stopped. The text must stay where it is in between. After the
/// end of the document and after a failure, further passes find nothing.
class XmlReaderContextHolder {
public:
    XmlReaderContextHolder();
    ~XmlReaderContextHolder();

    XmlReaderContext* get() const { return context_.get(); }

    /// Takes over `context`, which may be null.
    void reset(XmlReaderContext* context);

private:
    std::unique_ptr<XmlReaderContext> context_;
};

/// Answers a query set with slices of `text` in one pass. The pass ends early at the start tag that
/// `stopPath` matches (empty for none), and when every path has a limit and has reached it. `holder` may be
/// null.
///
/// The bytes are read in `expectedEncoding`, and a document that declares another one is refused. If it is
/// empty, the document decides, and one that does not is ISO-8859-15.
///
/// No file and no connection is opened. Entity declarations, attribute defaults, more than 256 attributes
/// (declared, or on one element), namespaces or levels of elements, and encodings whose markup is not ASCII
/// are parse errors. A faulty document gives a result with an error; what is thrown is
/// `boost::bad_lexical_cast` for a faulty index in a path and `std::runtime_error` for a name or a namespace
/// outside ISO-8859-15.
XmlLeseErgebnis readXml(const char* text, std::size_t length, const XPath& querySet,
                        std::string_view stopPath, XmlReaderContextHolder* holder,
                        std::string_view expectedEncoding);

/// Like `readXml`. Given items and an `output`, it also appends the transformed text to that; what a
/// transformation function throws passes.
XmlLeseErgebnis readXmlPass(const char* text, std::size_t length, const XPath& querySet,
                            std::string_view stopPath, XmlReaderContextHolder* holder,
                            std::string_view expectedEncoding, TransformationSet& transformations,
                            std::string* output);

}  // namespace alvo::util::xml
