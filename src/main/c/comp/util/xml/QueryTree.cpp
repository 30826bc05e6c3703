#include "comp/util/xml/QueryTree.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace alvo::util::xml {

namespace {

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

bool hasGap(const XPathSteps& steps) {
    return std::ranges::count(steps, XPathStep::Kind::Gap, &XPathStep::kind) > 0;
}

/// The entries of the child paths within the match of `node` that is being read.
std::vector<XmlKnoten>& currentSubResult(const XmlQueryNode& node, XmlKnoten& entry) {
    if (entry.subResults.size() == entry.values.size()) {
        entry.subResults.emplace_back(node.children.size());
    }
    return entry.subResults.back();
}

bool isSatisfied(const XmlQueryNode& node, const XmlKnoten& entry) {
    if (!node.steps.empty() && (!entry.path || entry.values.size() < node.maxResults)) {
        return false;
    }
    return node.children.empty() || (!entry.subResults.empty() &&
                                     std::ranges::equal(node.children, entry.subResults.back(), isSatisfied));
}

}  // namespace

QueryTree::QueryTree(const XPath& querySet) {
    addChildren(root_, querySet);
}

bool QueryTree::collect(const XPathSteps& elementPath, const XmlKnoten::Value& value) {
    return collectBelow(root_, elementPath, value) && stopWhenSatisfied_ && isSatisfied(root_, rootEntry_);
}

std::vector<XmlKnoten> QueryTree::takeEntries() {
    return rootEntry_.subResults.empty() ? std::vector<XmlKnoten>()
                                         : std::move(rootEntry_.subResults.front());
}

void QueryTree::addChildren(XmlQueryNode& node, const XPath& path) {
    // Sized once, because grandchildren point at the children.
    node.children.reserve(path.getChildren().size());
    for (const XPath& childPath : path.getChildren()) {
        XmlQueryNode& child = node.children.emplace_back();
        child.steps = XPath::concat(node.steps, XPath::parse(childPath.getText()));
        child.settledSteps = hasGap(node.steps) ? 0 : node.steps.size();
        child.text = std::make_shared<const std::string>(childPath.getText());
        child.maxResults = childPath.getMaxResults() < 0 ? kUnlimited : childPath.getMaxResults();
        child.parent = &node;

        maxDepth_ = std::max(maxDepth_, hasGap(child.steps) ? kUnlimited : child.steps.size());
        if (!child.steps.empty() && child.maxResults == kUnlimited) {
            stopWhenSatisfied_ = false;
        }
        addChildren(child, childPath);
    }
}

bool QueryTree::collectBelow(const XmlQueryNode& parent, const XPathSteps& elementPath,
                             const XmlKnoten::Value& value) {
    bool recorded = false;
    for (const XmlQueryNode& node : parent.children) {
        const XPath::Match match = XPath::match(XPathStepsView(node.steps).subspan(node.settledSteps),
                                                XPathStepsView(elementPath).subspan(node.settledSteps));
        if (match == XPath::kInsideMatch) {
            recorded |= collectBelow(node, elementPath, value);
        } else if (XmlKnoten* entry = match == XPath::kFullMatch ? entryWithRoom(node) : nullptr) {
            if (!node.children.empty()) {
                // Also a match in which no child path was found has its list.
                currentSubResult(node, *entry);
            }
            entry->values.push_back(value);
            recorded = true;
        }
    }
    return recorded;
}

/// Null when the path or one above it has reached its limit.
XmlKnoten* QueryTree::entryWithRoom(const XmlQueryNode& node) {
    if (node.parent == nullptr) {
        return &rootEntry_;
    }
    XmlKnoten* parentEntry = entryWithRoom(*node.parent);
    if (parentEntry == nullptr) {
        return nullptr;
    }
    XmlKnoten& entry = currentSubResult(*node.parent, *parentEntry)[&node - node.parent->children.data()];
    entry.path = node.text;
    return entry.values.size() < node.maxResults ? &entry : nullptr;
}

}  // namespace alvo::util::xml
