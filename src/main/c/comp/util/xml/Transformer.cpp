/*
 * Streams the source text to the output and swaps the content of matching elements on the way. The
 * start of an element picks the replacement, its end carries it out, and the final copy adds what
 * is left. Calls must therefore follow document order, since the uncopied rest only shrinks from
 * the front.
 */
#include "comp/util/xml/Transformer.h"

#include "comp/base/Concat.h"

namespace alvo::util::xml {

Transformer::Transformer(std::string_view text, TransformationSet& set, std::string& output)
    : uncopied_(text), set_(set), output_(output) {
    for (const TransformationItem& item : set.getItems()) {
        itemSteps_.push_back(XPath::parse(item.path));
    }
    output.reserve(output.size() + text.size());
}

void Transformer::startElement(const XPathSteps& elementPath, const StartTag& tag) {
    // While a replacement is pending, nested elements are ignored, and the loop stops at the first
    // matching item.
    for (std::size_t item = 0; item < itemSteps_.size() && !pending_; ++item) {
        if (XPath::isFullMatch(itemSteps_[item], elementPath)) {
            pending_ = Replacement{item, elementPath.size(), tag};
        }
    }
}

void Transformer::endElement(const XPathSteps& elementPath, TextSlice content) {
    if (!pending_ || pending_->depth != elementPath.size()) {
        return;
    }
    const auto [item, depth, tag] = *pending_;
    pending_.reset();

    const std::string newContent = set_.getItems()[item].function->transform(std::string(content));
    copyUpTo(content.data());
    uncopied_.remove_prefix(content.size());

    const bool needsEndTag = tag.isEmptyElementTag() && !newContent.empty();
    if (needsEndTag) {
        // Drops the slash that closes the empty-element tag just copied; the end tag follows
        // behind the new content.
        output_.erase(output_.rfind('/'), 1);
    }
    // Must come after the slash is erased and before the content is appended, or the start would
    // be off.
    set_.addSpan(item, {output_.size(), newContent.size()});
    output_ += newContent;
    if (needsEndTag) {
        output_ += concat("</", tag.qualifiedName(), '>');
    }
}

void Transformer::copyRest() {
    copyUpTo(uncopied_.data() + uncopied_.size());
}

void Transformer::copyUpTo(const char* position) {
    const std::string_view piece(uncopied_.data(), position);
    output_ += piece;
    uncopied_.remove_prefix(piece.size());
}

}  // namespace alvo::util::xml
