#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "comp/util/xml/XmlKnoten.h"

namespace alvo::util::xml {

class Transcoder;

/// Compares a name as it stands in the source with a name that the parser reports, in the parser's encoding.
class SourceNames {
public:
    /// `encoding` is what the source is in. It is read on first use and must outlive this object.
    explicit SourceNames(const std::string& encoding);
    ~SourceNames();

    /// Throws `std::runtime_error` when the platform cannot decode the encoding.
    bool equal(std::string_view bytes, std::u16string_view name);

private:
    const std::string& encoding_;
    /// Made for the first name that is not ASCII.
    std::unique_ptr<Transcoder> transcoder_;
};

/// The source text of a start tag or an empty-element tag that the parser has accepted, from "<" to ">".
class StartTag {
public:
    explicit StartTag(std::string_view source) : source_(source), unread_(source) {}

    std::string_view qualifiedName() const;
    bool isEmptyElementTag() const { return source_.ends_with("/>"); }

    /// The text between the quotes; nothing when the tag has no such attribute. The search goes on
    /// behind the attribute found last, so ask in the order of the document.
    std::optional<TextSlice> findAttribute(std::u16string_view qualifiedName, SourceNames& names);

private:
    std::string_view source_;
    std::string_view unread_;
};

}  // namespace alvo::util::xml
