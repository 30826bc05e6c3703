#include "comp/util/xml/SinglePath.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/util/xml/TransformationSet.h"
#include "comp/util/xml/XmlReader.h"

namespace alvo::util::xml {

namespace {

constexpr std::size_t kOnlyPath = 0;

XmlLeseErgebnis readFirstMatch(std::string_view xml, std::string_view path) {
    XmlLeseErgebnis result =
        readXml(xml.data(), xml.size(), XPath::querySetOf(XPath::fromText(path, 1)), "", nullptr, "");
    if (result.hasError() && !result.hasValues(kOnlyPath)) {
        throw std::runtime_error(
            concat("Fehler beim Lesen der XML-Daten (XPath: ", path, "): ", result.getErrorMessage()));
    }
    return result;
}

}  // namespace

std::string readValueAt(std::string_view xml, std::string_view path) {
    return readFirstMatch(xml, path).getText(kOnlyPath);
}

std::string readRawAt(std::string_view xml, std::string_view path) {
    const std::vector<TextSlice> slices = readFirstMatch(xml, path).getNodes(kOnlyPath);
    return slices.empty() ? std::string() : std::string(slices.front());
}

std::string transformAt(std::string_view xml, std::string_view path, std::string_view newContent) {
    TransformationSet transformations;
    transformations.add(path, newContent);
    std::string output;
    const XmlLeseErgebnis result =
        readXmlPass(xml.data(), xml.size(), XPath(), "", nullptr, "", transformations, &output);
    if (result.hasError()) {
        throw std::runtime_error(concat("Fehler beim Transformieren der XML-Daten (XPath: ", path,
                                        "): ", result.getErrorMessage()));
    }
    return output;
}

}  // namespace alvo::util::xml
