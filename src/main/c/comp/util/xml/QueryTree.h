#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "comp/util/xml/XPath.h"
#include "comp/util/xml/XmlKnoten.h"

namespace alvo::util::xml {

/// One path of a query set, parsed.
struct XmlQueryNode {
    /// From the root of the document.
    XPathSteps steps;
    /// How many of them are known to agree with whatever lies inside a match of the parent.
    std::size_t settledSteps = 0;
    std::shared_ptr<const std::string> text;
    std::size_t maxResults = 0;
    std::vector<XmlQueryNode> children;
    const XmlQueryNode* parent = nullptr;
};

/// Sorts the values of one pass into the entries of its result.
class QueryTree {
public:
    /// Throws `boost::bad_lexical_cast` for a faulty index in a path.
    explicit QueryTree(const XPath& querySet);
    QueryTree(const QueryTree&) = delete;
    QueryTree& operator=(const QueryTree&) = delete;

    /// No path matches an element or attribute that lies more steps deep than this.
    std::size_t maxDepth() const { return maxDepth_; }

    /// Records the value for every path that matches `elementPath` and has room. An element comes after all
    /// that it contains. Returns whether this was the last value that anybody asked for.
    bool collect(const XPathSteps& elementPath, const XmlKnoten::Value& value);

    /// One entry for each path of the query set; none when nothing has matched.
    std::vector<XmlKnoten> takeEntries();

private:
    void addChildren(XmlQueryNode& node, const XPath& path);
    bool collectBelow(const XmlQueryNode& parent, const XPathSteps& elementPath,
                      const XmlKnoten::Value& value);
    XmlKnoten* entryWithRoom(const XmlQueryNode& node);

    XmlQueryNode root_;
    XmlKnoten rootEntry_;
    std::size_t maxDepth_ = 0;
    bool stopWhenSatisfied_ = true;
};

}  // namespace alvo::util::xml
