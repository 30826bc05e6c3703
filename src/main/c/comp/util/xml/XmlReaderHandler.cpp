/*
 * Turns the parser's callbacks into slices of the source text and passes them to the query tree
 * and, if there is one, to the transformer. Each step begins with `beginStep`, and the tag just
 * read lies between the offset noted there and the parser's present one. `startElement` pushes the
 * element onto the path and the stack of open elements; `endElement` cuts out its content and pops
 * both. These stacks and the sibling counters live in the context, so the handler of a later pass
 * can go on in mid-document.
 */
#include "comp/util/xml/XmlReaderHandler.h"

#include <algorithm>
#include <utility>

#include <xercesc/sax2/Attributes.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/base/xml/XmlDeclaration.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

XmlReaderHandler::XmlReaderHandler(XmlReaderContext& context, std::string_view text, const XPath& querySet,
                                   std::string_view stopPath, TransformationSet& transformations,
                                   std::string* output)
    : context_(context),
      text_(text),
      offsetShift_(text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0),
      queries_(querySet),
      stopSteps_(XPath::parse(stopPath)),
      sourceNames_(context.sourceEncoding) {
    if (output != nullptr && !transformations.getItems().empty()) {
        transformer_.emplace(text, transformations, *output);
    }
}

void XmlReaderHandler::skipUnreachableElements() {
    // A stop path or a transformation may concern elements deeper than any query, so with either
    // of them every level is followed.
    if (stopSteps_.empty() && !transformer_) {
        followedDepth_ = queries_.maxDepth();
    }
}

void XmlReaderHandler::endPass() {
    if (transformer_) {
        transformer_->copyRest();
    }
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
    // Counts over all open elements, not for one alone; `endPrefixMapping` takes each declaration
    // off again. The number is kept in the context because a scope may end in a later pass.
    if (++context_.namespacesInForce > kMaxNamespaces) {
        context_.reader->refuse(
            concat("Mehr als ", kMaxNamespaces, " Namensraum-Deklarationen gelten zugleich"));
    }
    // SAX reports the declarations of an element before its start, so they gather here until
    // `startElement` moves them to the open element.
    if (!namespaces_) {
        namespaces_ = std::make_shared<NamespaceMap>();
    }
    namespaces_->insert_or_assign(StrX(prefix).str(), StrX(uri).str());
}

void XmlReaderHandler::endPrefixMapping(const XMLCh*) {
    --context_.namespacesInForce;
}

void XmlReaderHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                    const xercesc::Attributes& attributes) {
    // Skipped elements are not on the stack and are added here, so that the depth limit holds for
    // them as well.
    context_.reader->checkDepth(context_.openElements.size() + skippedElements_ + 1);
    if (attributes.getLength() > kMaxAttributes) {
        context_.reader->refuse(concat("Ein Element hat mehr als ", kMaxAttributes, " Attribute"));
    }
    // Skipped elements are never pushed, so this stays true for everything below them. With a
    // depth of 2, an element on the third level is only counted. Its declarations are dropped, or
    // the next followed element would inherit them.
    if (context_.openElements.size() == followedDepth_) {
        ++skippedElements_;
        namespaces_.reset();
        return;
    }
    const std::string_view source = currentTag();
    std::string name = StrX(localName).str();
    const std::int32_t index = countSibling(name);
    context_.elementPath.push_back({std::move(name), index});
    context_.openElements.push_back({offsetBeforeStep_ + source.size(), std::move(namespaces_)});

    // The element is already on both stacks, so a later pass that starts behind this tag finds it
    // open and can close it. Its attributes are not collected.
    if (!stopSteps_.empty() && XPath::isFullMatch(stopSteps_, context_.elementPath)) {
        stopReached_ = true;
        return;
    }
    const StartTag tag(source);
    // An attribute lies one step below its element. With a greatest depth of 2, only attributes of
    // elements at depth 1 can match.
    if (context_.elementPath.size() < queries_.maxDepth()) {
        collectAttributes(tag, attributes);
    }
    if (transformer_ && !stopReached_) {
        transformer_->startElement(context_.elementPath, tag);
    }
}

void XmlReaderHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*) {
    if (skippedElements_ > 0) {
        // Skipped elements lie below all followed ones, so they end first.
        --skippedElements_;
        return;
    }
    // An empty-element tag starts and ends in one step, which began before its content.
    const std::size_t start = context_.openElements.back().contentStart;
    // An empty-element tag of 4 bytes at offset 0 has its content start at 4 but its tag at 0.
    // Taking the larger gives an empty slice, where the plain difference would wrap round.
    const std::size_t end = std::max<std::size_t>(start, currentTag().data() - text_.data());
    const TextSlice content = text_.substr(start, end - start);

    collect(content);
    if (transformer_) {
        transformer_->endElement(context_.elementPath, content);
    }
    // The pops come last, since the collecting above needs the path and namespaces of this
    // element.
    context_.openElements.pop_back();
    context_.elementPath.pop_back();
}

std::size_t XmlReaderHandler::currentOffset() const {
    return context_.reader->getSrcOffset() + offsetShift_;
}

/// Every slice starts and ends at a tag that has passed here, so none can leave the text, whatever offsets
/// the parser makes of UTF-16, EBCDIC or a stateful encoding.
std::string_view XmlReaderHandler::currentTag() const {
    const std::size_t start = offsetBeforeStep_;
    const std::size_t end = currentOffset();
    // The bounds are tested before the characters, so neither index can leave the text.
    if (start >= end || end > text_.size() || text_[start] != '<' || text_[end - 1] != '>') {
        context_.reader->refuse("Das Encoding der XML-Daten wird nicht unterstützt"_l9);
    }
    return text_.substr(start, end - start);
}

std::int32_t XmlReaderHandler::countSibling(const std::string& name) {
    const std::size_t depth = context_.openElements.size();
    if (depth == context_.nameCounters.size()) {
        context_.nameCounters.emplace_back();
    }
    const std::size_t parent = depth == 0 ? 0 : context_.openElements.back().contentStart;
    XmlReaderContext::NameCounter& counter = context_.nameCounters[depth][name];
    // The start of the parent's content tells parents apart, so stale counters are reset only when
    // met again. Two children of one name get 1 and 2 under a parent at 10; the first one under
    // the next parent, at 50, finds 10 and starts again at 1.
    if (counter.parent != parent) {
        counter = {.parent = parent};
    }
    return ++counter.count;
}

void XmlReaderHandler::collectAttributes(StartTag tag, const xercesc::Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength() && !stopReached_; ++i) {
        // The value is looked up in the source tag because results must be slices of the text,
        // which the parser's own copy is not.
        if (const std::optional<TextSlice> value = tag.findAttribute(attributes.getQName(i), sourceNames_)) {
            context_.elementPath.push_back(
                {.name = StrX(attributes.getLocalName(i)).str(), .kind = XPathStep::Kind::Attribute});
            collect(*value);
            context_.elementPath.pop_back();
        }
    }
}

void XmlReaderHandler::collect(TextSlice slice) {
    // The query tree is asked even after a stop, and its answer cannot take the stop back.
    stopReached_ |= queries_.collect(context_.elementPath, {slice, context_.openElements.back().namespaces});
}

}  // namespace alvo::util::xml
