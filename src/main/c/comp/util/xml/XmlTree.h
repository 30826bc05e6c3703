#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace alvo::util::xml {

/// An element with all that it contains. Names are qualified ones, and every text is ISO-8859-15.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// The character data directly inside, run together and untrimmed.
    std::string text;
    std::vector<XmlElement> children;
    /// Where the start tag ends, counted from 1.
    std::uint64_t line = 0;

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }

    /// Empty when there is no such attribute.
    const std::string& get(std::string_view attribute) const;

    /// The first child of that name; null when there is none.
    const XmlElement* find(std::string_view child) const;
};

/// The root of a small document, in whatever encoding it declares. It is read as safely as by `readXml`.
/// Throws `std::runtime_error` for a faulty document and for a character outside ISO-8859-15.
XmlElement readXmlTree(std::string_view text);

}  // namespace alvo::util::xml
