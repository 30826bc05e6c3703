#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alvo::util::xml {

struct XPathStep {
    /// A gap is written "//" and stands for any number of steps, none included.
    enum class Kind : std::int32_t { Element = 0, Attribute = 1, Gap = 2 };

    static constexpr std::int32_t kAnyIndex = -1;

    /// The local name: namespaces play no part in a path.
    std::string name;
    /// The position among the siblings of this name, counted from 1.
    std::int32_t index = kAnyIndex;
    Kind kind = Kind::Element;

    bool operator==(const XPathStep&) const = default;
};

using XPathSteps = std::vector<XPathStep>;
using XPathStepsView = std::span<const XPathStep>;

/// A tree of paths such as "/Noktra[1]/DatenTeil[1]/Nutzdatenblock" or "Empfaenger[1]/@id". Its root is the
/// query set that one pass of `readXml` answers. A child path continues the path of its parent, so a leading
/// "/" changes nothing.
class XPath {
public:
    static constexpr std::int32_t kAllResults = -1;

    enum Match : std::int32_t { kNoMatch = 0, kInsideMatch = 1, kFullMatch = 2 };

    /// An empty query set.
    XPath() = default;

    /// A query set that asks for all matches of one path.
    explicit XPath(std::string_view text);

    /// A query set that holds only `path`.
    static XPath querySetOf(XPath path);

    /// A path of which at most `maxResults` matches are recorded within each match of its parent.
    static XPath fromText(std::string_view text, std::int32_t maxResults);

    /// Returns the index under which the reading result answers for `child`.
    std::int32_t add(XPath child);

    const std::string& getText() const { return text_; }
    std::int32_t getMaxResults() const { return maxResults_; }
    const std::vector<XPath>& getChildren() const { return children_; }

    // Both throw `boost::bad_lexical_cast` for brackets around anything but a number.
    static XPathSteps parse(std::string_view text);
    static XPathStep parseStep(std::string_view token);

    static std::string toText(const XPathSteps& steps);
    static XPathSteps concat(XPathSteps first, const XPathSteps& second);

    /// `kInsideMatch` when `elementPath` leads into an element that `pattern` matches.
    static Match match(XPathStepsView pattern, XPathStepsView elementPath);
    static bool isFullMatch(XPathStepsView pattern, XPathStepsView elementPath);

private:
    std::vector<XPath> children_;
    std::string text_ = "/";
    std::int32_t maxResults_ = kAllResults;
};

}  // namespace alvo::util::xml
