/*
 * Checks that one pass both reads the old contents and writes the new ones, and that the set
 * afterwards knows where each new content lies in the output.
 */
#include "comp/util/xml/TransformationSet.h"

#include <gtest/gtest.h>

#include "comp/util/xml/XmlReader.h"

namespace alvo::util::xml {
namespace {

using Spans = std::vector<TransformationSpan>;

// Returns twice what it is given, so the output reveals that it receives the source text "&lt;"
// and not the resolved "<".
struct Doubling : ITransformationFunction {
    std::string transform(const std::string& oldContent) override { return oldContent + oldContent; }
};

TEST(TransformationSet, LearnsWhereEachNewContentLanded) {
    Doubling doubling;
    TransformationSet set;
    const std::size_t doubled = set.add("r/a", &doubling);
    set.add("r/b", "XYZ");
    // The path is already taken by the first entry, which wins; this one is not applied and has no
    // spans.
    const std::size_t overruled = set.add("r/a", "never");

    const std::string xml = "<r><a>&lt;</a><b/><a/></r>";
    std::string output;
    const XmlLeseErgebnis result =
        readXmlPass(xml.data(), xml.size(), XPath("r/a"), "", nullptr, "", set, &output);

    EXPECT_EQ(output, "<r><a>&lt;&lt;</a><b>XYZ</b><a/></r>");
    EXPECT_EQ(result.getText(0), "<");
    // The first content starts behind "<r><a>" at 6 and is 8 long. The second is empty, so "<a/>"
    // stays as it is and its span has length 0 at 32, just behind the tag.
    EXPECT_EQ(set.getSpans(doubled), (Spans{{6, 8}, {32, 0}}));
    EXPECT_EQ(set.getSpans("r/a"), set.getSpans(doubled));
    EXPECT_EQ(set.getSpans("r/b"), (Spans{{21, 3}}));
    EXPECT_EQ(set.getSpans(overruled), Spans());
    EXPECT_EQ(set.getSpans("r/c"), Spans());
}

}  // namespace
}  // namespace alvo::util::xml
