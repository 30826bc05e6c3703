/*
 * Parses textual paths into steps, turns steps back into text and matches a pattern against the
 * path of an element. Matching compares step by step until a gap turns up on either side, and only
 * then hands the remaining steps to a table. The tree of queries is built separately: a node keeps
 * its path as text, and its children are numbered in the order they were added.
 */
#include "comp/util/xml/XPath.h"

#include <algorithm>
#include <utility>

#include "comp/base/Concat.h"
#include "comp/util/Conversions.h"

namespace alvo::util::xml {

namespace {

using Kind = XPathStep::Kind;

constexpr std::size_t npos = std::string_view::npos;

bool eitherIsGap(const XPathStep& a, const XPathStep& b) {
    return a.kind == Kind::Gap || b.kind == Kind::Gap;
}

// An open index on either side fits any number: b agrees with b[2], but b[1] does not.
bool agree(const XPathStep& a, const XPathStep& b) {
    return a.kind == b.kind && a.name == b.name &&
           (a.index == b.index || a.index == XPathStep::kAnyIndex || b.index == XPathStep::kAnyIndex);
}

/// Fills a table row by row, because trying out what each gap takes costs exponential time. `row[c]` is the
/// result for the pattern from step `p` on and the path from step `c` on.
XPath::Match matchWithGaps(XPathStepsView pattern, XPathStepsView path) {
    // The starting row stands for a used-up pattern: a full match if the path has ended too,
    // otherwise a position inside the matched element.
    std::vector<XPath::Match> row(path.size() + 1, XPath::kInsideMatch);
    row.back() = XPath::kFullMatch;
    std::vector<XPath::Match> nextRow(row.size());
    for (std::size_t p = pattern.size(); p-- > 0;) {
        row.swap(nextRow);
        row.back() = XPath::kNoMatch;
        for (std::size_t c = path.size(); c-- > 0;) {
            if (eitherIsGap(pattern[p], path[c])) {
                // The gap takes this step and goes on, takes it and ends, or takes nothing. The
                // maximum relies on the enum values rising from no match to full match. For gap, b
                // against a, b the row for b is 0, 2, 0, and the gap's row then becomes 2, 2, 0.
                row[c] = std::max({row[c + 1], nextRow[c + 1], nextRow[c]});
            } else {
                row[c] = agree(pattern[p], path[c]) ? nextRow[c + 1] : XPath::kNoMatch;
            }
        }
    }
    return row.front();
}

}  // namespace

XPath::XPath(std::string_view text) {
    // The object itself stays the root; the path becomes its child 0.
    add(fromText(text, kAllResults));
}

XPath XPath::querySetOf(XPath path) {
    XPath querySet;
    querySet.add(std::move(path));
    return querySet;
}

XPath XPath::fromText(std::string_view text, std::int32_t maxResults) {
    XPath path;
    path.text_ = text;
    path.maxResults_ = maxResults;
    return path;
}

std::int32_t XPath::add(XPath child) {
    // Children are only ever appended, so an index once returned stays valid.
    children_.push_back(std::move(child));
    return static_cast<std::int32_t>(children_.size() - 1);
}

XPathSteps XPath::parse(std::string_view text) {
    XPathSteps steps;
    // An empty token between two slashes is a gap: /a//b is read as a, gap, b. At the last token
    // find returns npos, and substr clamps the oversized length.
    for (std::size_t position = text.starts_with('/') ? 1 : 0; position < text.size();) {
        const std::string_view token = text.substr(position, text.find('/', position) - position);
        steps.push_back(token.empty() ? XPathStep{.kind = Kind::Gap} : parseStep(token));
        position += token.size() + 1;
    }
    return steps;
}

XPathStep XPath::parseStep(std::string_view token) {
    if (token.starts_with('@')) {
        return {.name = std::string(token.substr(1)), .kind = Kind::Attribute};
    }
    const std::size_t open = token.find('[');
    // Without an opening bracket this search starts at npos and fails as well, so a token lacking
    // either bracket is taken whole as a name with any index.
    const std::size_t close = token.find(']', open);
    if (close == npos) {
        return {.name = std::string(token)};
    }
    const int index = stringTo<int>(token.substr(open + 1, close - open - 1));
    return {.name = std::string(token.substr(0, open)), .index = index};
}

std::string XPath::toText(const XPathSteps& steps) {
    std::string text;
    for (const XPathStep& step : steps) {
        if (step.kind == Kind::Gap) {
            text += "//";
        } else if (step.kind == Kind::Attribute) {
            text += "/@" + step.name;
        } else if (step.index == XPathStep::kAnyIndex) {
            text += '/' + step.name;
        } else {
            text += alvo::concat('/', step.name, '[', step.index, ']');
        }
    }
    return text;
}

XPathSteps XPath::concat(XPathSteps first, const XPathSteps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

XPath::Match XPath::match(XPathStepsView pattern, XPathStepsView elementPath) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The pattern is longer than the path, so the element lies above whatever could match.
        if (i == elementPath.size()) {
            return kNoMatch;
        }
        if (eitherIsGap(pattern[i], elementPath[i])) {
            return matchWithGaps(pattern.subspan(i), elementPath.subspan(i));
        }
        if (!agree(pattern[i], elementPath[i])) {
            return kNoMatch;
        }
    }
    // The pattern is used up here. Pattern a gives a full match for a and an inside match for a,
    // b.
    return pattern.size() == elementPath.size() ? kFullMatch : kInsideMatch;
}

bool XPath::isFullMatch(XPathStepsView pattern, XPathStepsView elementPath) {
    return match(pattern, elementPath) == kFullMatch;
}

}  // namespace alvo::util::xml
