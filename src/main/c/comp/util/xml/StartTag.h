#pragma once

#include <optional>
#include <string_view>

#include "comp/util/xml/XmlKnoten.h"

namespace alvo::util::xml {

/// The source text of a start tag or an empty-element tag that the parser has accepted, from "<" to ">".
class StartTag {
public:
    explicit StartTag(std::string_view source) : source_(source), unread_(source) {}

    std::string_view qualifiedName() const;
    bool isEmptyElementTag() const { return source_.ends_with("/>"); }

    /// The text between the quotes; nothing when the tag has no such attribute. The search goes on
    /// behind the attribute found last, so ask in the order of the document.
    std::optional<TextSlice> findAttribute(std::string_view qualifiedName);

private:
    std::string_view source_;
    std::string_view unread_;
};

}  // namespace alvo::util::xml
