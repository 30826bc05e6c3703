#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comp/util/xml/StartTag.h"
#include "comp/util/xml/TransformationSet.h"
#include "comp/util/xml/XPath.h"

namespace alvo::util::xml {

/// Copies a text to the output, byte for byte but for the contents that a transformation set replaces. Tags
/// and contents handed in are slices of that text.
class Transformer {
public:
    /// Throws `boost::bad_lexical_cast` for a faulty index in a path.
    Transformer(std::string_view text, TransformationSet& set, std::string& output);

    void startElement(const XPathSteps& elementPath, const StartTag& tag);
    void endElement(const XPathSteps& elementPath, TextSlice content);
    void copyRest();

private:
    struct Replacement {
        std::size_t item;
        std::size_t depth;
        StartTag tag;
    };

    void copyUpTo(const char* position);

    std::string_view uncopied_;
    TransformationSet& set_;
    std::string& output_;
    std::vector<XPathSteps> itemSteps_;
    /// The open element whose content is going to be replaced.
    std::optional<Replacement> pending_;
};

}  // namespace alvo::util::xml
