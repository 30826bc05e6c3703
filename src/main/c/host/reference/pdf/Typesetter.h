#pragma once

#include <map>
#include <string>

#include "host/api/print/FormatConditionalAssignmentPredicate.h"
#include "host/api/print/FormatState.h"
#include "host/reference/pdf/Box.h"
#include "host/reference/pdf/ClassRegistry.h"
#include "host/reference/pdf/PdfDocument.h"
#include "host/reference/pdf/Template.h"

namespace alvo::host {

/// Lays out a template's texts, rows and rules with the variables as they stand. It borrows what it is given,
/// and throws `TemplateError`.
class Typesetter {
public:
    Typesetter(const Template& source, const ClassRegistry& classes, print2::FormatState& state,
               const PdfDocument& document);

    /// The children of `parent`, one below the other, between the page's margins. The state needs a local
    /// scope.
    Box layOut(const XmlElement& parent) const { return stack(parent, textWidth_); }

private:
    using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;

    struct Style {
        Font font;
        bool framed = false;
    };

    Box stack(const XmlElement& parent, float width) const;
    Box layOut(const XmlElement& element, float width) const;
    Box paragraph(const XmlElement& element, float width) const;
    Box watermark(const XmlElement& element) const;
    Box row(const XmlElement& element, float width) const;
    Box choice(const XmlElement& element, float width) const;

    bool holds(const XmlElement& condition, const std::string& partName) const;
    Style styleOf(const XmlElement& element) const;
    std::string textOf(const XmlElement& element) const;

    const Template& template_;
    print2::FormatState& state_;
    const PdfDocument& document_;
    float textWidth_;
    std::map<const XmlElement*, print2::BaseIntrusivePtr<Condition>> conditions_;
};

}  // namespace alvo::host
