/*
 * Checks how a path text is cut into steps and how two such step lists are matched against each
 * other. The results distinguish an element that fits exactly, one that lies inside a fitting
 * element, and no match.
 */
#include "comp/util/xml/XPath.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

namespace alvo::util::xml {
namespace {

using Kind = XPathStep::Kind;

TEST(XPath, IsCutIntoSteps) {
    // The text is cut at slashes before brackets are looked at, so "a[/]b" gives two odd names. An
    // index of -1 means that none was given, and text behind the closing bracket is dropped. An
    // attribute keeps its bracket as part of the name. A gap is a step of its own, which is why
    // "//" is written back as "///".
    const struct {
        const char* text;
        XPathSteps steps;
        const char* written;
    } cases[] = {
        {"", {}, ""},
        {"/", {}, ""},
        {"/a/b/", {{"a"}, {"b"}}, "/a/b"},
        {"a//b", {{"a"}, {"", -1, Kind::Gap}, {"b"}}, "/a///b"},
        {"//b", {{"", -1, Kind::Gap}, {"b"}}, "///b"},
        {"a[12]x/@id[1]", {{"a", 12}, {"id[1]", -1, Kind::Attribute}}, "/a[12]/@id[1]"},
        {"a[/]b", {{"a["}, {"]b"}}, "/a[/]b"},
    };
    for (const auto& [text, steps, written] : cases) {
        EXPECT_EQ(XPath::parse(text), steps) << text;
        EXPECT_EQ(XPath::toText(steps), written);
    }
    EXPECT_THROW(XPath::parse("a[last()]"), boost::bad_lexical_cast);
}

TEST(XPath, MatchesAnElementOrWhatLiesInsideIt) {
    // A step without an index fits any index. A gap may stand for no step at all, and for "a/d/d"
    // it stretches so that the last d fits, giving a full match instead of an inside one. It also
    // works when it stands in the path rather than in the pattern.
    const struct {
        const char *pattern, *path;
        XPath::Match match;
    } cases[] = {
        {"a/b", "a[1]/b[3]", XPath::kFullMatch},
        {"a/b", "a[1]/b[3]/c[1]", XPath::kInsideMatch},
        {"a/b", "a[1]", XPath::kNoMatch},
        {"a[2]", "a[1]", XPath::kNoMatch},
        {"a/@b", "a/b", XPath::kNoMatch},
        {"a//d", "a/b/c/d", XPath::kFullMatch},
        {"a//d", "a/d", XPath::kFullMatch},
        {"a//d", "a/d/d", XPath::kFullMatch},
        {"a//d", "a/b/d/e", XPath::kInsideMatch},
        {"a//d", "a/b/c", XPath::kNoMatch},
        {"a//", "a", XPath::kNoMatch},
        {"a/b/c/d", "a//d", XPath::kFullMatch},
    };
    for (const auto& [pattern, path, match] : cases) {
        EXPECT_EQ(XPath::match(XPath::parse(pattern), XPath::parse(path)), match)
            << pattern << " on " << path;
    }
}

}  // namespace
}  // namespace alvo::util::xml
