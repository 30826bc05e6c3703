#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "comp/util/xml/QueryTree.h"
#include "comp/util/xml/StartTag.h"
#include "comp/util/xml/Transformer.h"
#include "comp/util/xml/XmlReaderContext.h"

namespace alvo::util::xml {

/// Follows one pass of a progressive parse, in which every tag is a step of its own, and cuts the values out
/// of the source text by the offsets before and after these steps. It never looks at character data.
class XmlReaderHandler final : public xercesc::DefaultHandler {
public:
    /// `output` may be null. Throws `boost::bad_lexical_cast` for a faulty index in a path.
    XmlReaderHandler(XmlReaderContext& context, std::string_view text, const XPath& querySet,
                     std::string_view stopPath, TransformationSet& transformations, std::string* output);

    /// Saves the bookkeeping for elements that lie deeper than any path leads. A later pass on the same
    /// context would miss them.
    void skipUnreachableElements();

    void beginStep() { offsetBeforeStep_ = currentOffset(); }
    bool isStopReached() const { return stopReached_; }
    void endPass();
    std::vector<XmlKnoten> takeEntries() { return queries_.takeEntries(); }

    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void endPrefixMapping(const XMLCh* prefix) override;
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;

private:
    std::size_t currentOffset() const;
    std::string_view currentTag() const;
    std::int32_t countSibling(const std::string& name);
    void collectAttributes(StartTag tag, const xercesc::Attributes& attributes);
    void collect(TextSlice slice);

    XmlReaderContext& context_;
    std::string_view text_;
    /// The parser leaves a byte-order mark out of its offsets.
    std::size_t offsetShift_;
    std::size_t offsetBeforeStep_ = 0;
    QueryTree queries_;
    XPathSteps stopSteps_;
    bool stopReached_ = false;
    std::optional<Transformer> transformer_;
    std::size_t followedDepth_ = kMaxElementDepth;
    /// The open elements below `followedDepth_`.
    std::size_t skippedElements_ = 0;
    /// The declarations of the element that is about to start.
    std::shared_ptr<NamespaceMap> namespaces_;
    SourceNames sourceNames_;
};

}  // namespace alvo::util::xml
