#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "comp/util/xml/XmlTree.h"
#include "host/api/print/FormatStateVariables.h"
#include "host/api/print/SimplyTypedMap.h"

namespace alvo::host {

using util::xml::XmlElement;

/// A template cannot be read, or asks for something that cannot be done. The message is one line.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const std::string& problem);
    TemplateError(const XmlElement& element, const std::string& problem);
};

/// A print template (docs/template-language.md) whose elements, attributes, numbers and references are all
/// known to be in order.
class Template {
public:
    /// Throws `TemplateError`.
    explicit Template(std::string_view text);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const XmlElement& getRoot() const { return root_; }

    /// The `stil`, `vorlage` or `konfiguration` of that name; null when there is none.
    const XmlElement* findDefinition(const std::string& kind, const std::string& name) const;

    /// Every `wenn` that names a class.
    const std::vector<const XmlElement*>& getClassConditions() const { return classConditions_; }

private:
    void check(const XmlElement& element);
    void checkValue(const XmlElement& element, const std::string& attribute, const std::string& value) const;

    XmlElement root_;
    std::map<std::pair<std::string, std::string>, const XmlElement*> definitions_;
    std::vector<const XmlElement*> classConditions_;
};

/// Nothing unless the text is a decimal number from 0 to 1000, which covers every length on a page.
std::optional<float> parseNumber(std::string_view text);

/// A number attribute of a template's element.
float numberOf(const XmlElement& element, std::string_view attribute, float fallback = 0);

/// The `variable` entries of an element.
print2::SimplyTypedMap variablesOf(const XmlElement& element);

/// The element's text with the value of each "${name}" put in; values are not looked into. Nothing when a
/// variable is not set.
std::optional<std::string> expandText(const XmlElement& element,
                                      const print2::FormatStateVariables& variables);

}  // namespace alvo::host
