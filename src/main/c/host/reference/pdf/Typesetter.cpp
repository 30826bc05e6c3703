/*
 * Turns template elements into boxes of positioned texts, rectangles and watermarks. `stack` lays
 * children one below the other and `layOut` picks the method for each; columns and conditional
 * parts lead back into `stack`, columns with their own narrower width. Variables are read from the
 * format state during layout, so the same element can give a different box once they change.
 * References and numbers are used unchecked, since Template has verified them.
 */
#include "host/reference/pdf/Typesetter.h"

#include <algorithm>

#include "host/reference/pdf/LineBreaking.h"

namespace alvo::host {

namespace {

// In font sizes.
constexpr float kLineHeight = 1.25F;
// Distance from a line's top to its baseline. At size 12 a line is 15 high and its baseline lies
// 11.64 below its top.
constexpr float kBaseline = 0.97F;
constexpr float kFrameMargin = 0.3F;

// In the unit of the page lengths, unlike the factors above.
constexpr float kRuleThickness = 0.5F;
// Slack for comparing a line's measured width with the room it was broken for, since breaking
// measures single characters and the check measures the whole line.
constexpr float kRoundingError = 0.01F;

float textWidthOf(const XmlElement& seite) {
    return kPageWidth - numberOf(seite, "links") - numberOf(seite, "rechts");
}

/// The part of a line's spare width that lies to its left.
float indentShareOf(const XmlElement& text) {
    const std::string& alignment = text.get("ausrichtung");
    return alignment == "rechts" ? 1 : alignment == "mitte" ? 0.5F : 0;
}

/// What each column without a width of its own gets.
float sharedColumnWidth(const XmlElement& row, float width) {
    const float gap = numberOf(row, "luecke");
    // The gap is added once because the loop takes one off per column, which is one more than lie
    // between them. With width 500, `polster` 10, `luecke` 5 and three columns, one of them 100
    // wide, 485 shrinks to 370, and the two others get 185 each.
    float spare = width - 2 * numberOf(row, "polster") + gap;
    float sharers = 0;
    for (const XmlElement& column : row.children) {
        spare -= numberOf(column, "breite") + gap;
        sharers += column.has("breite") ? 0.0F : 1.0F;
    }
    if (spare < 0) {
        throw TemplateError(row, "has columns that are too wide for it");
    }
    // With no sharers the maximum avoids a division by zero; the result then goes unused, as every
    // column brings its own width.
    return spare / std::max(sharers, 1.0F);
}

}  // namespace

Typesetter::Typesetter(const Template& source, const ClassRegistry& classes, print2::FormatState& state,
                       const PdfDocument& document)
    : template_(source),
      state_(state),
      document_(document),
      textWidth_(textWidthOf(*source.getRoot().find("seite"))) {
    // Creates the condition objects once, keyed by the element's address, so `holds` can count on
    // an entry for any `wenn` of this template that names a class.
    for (const XmlElement* condition : source.getClassConditions()) {
        conditions_[condition] = classes.create<Condition>(*condition);
    }
}

Box Typesetter::stack(const XmlElement& parent, float width) const {
    Box box;
    for (const XmlElement& child : parent.children) {
        box.append(layOut(child, width));
    }
    return box;
}

Box Typesetter::layOut(const XmlElement& element, float width) const {
    if (element.name == "text") {
        return paragraph(element, width);
    }
    if (element.name == "wasserzeichen") {
        return watermark(element);
    }
    if (element.name == "zeile") {
        return row(element, width);
    }
    if (element.name == "linie") {
        return {
            .height = kRuleThickness,
            .rectangles = {{Rectangle::Kind::Rule, 0, 0, width, kRuleThickness, numberOf(element, "grau")}}};
    }
    if (element.name == "abstand") {
        return {.height = numberOf(element, "hoehe")};
    }
    if (element.name == "auswahl") {
        return choice(element, width);
    }
    // Of the layout elements only a `wenn` outside an `auswahl` is left here. It belongs to no
    // named part, hence the empty name.
    return holds(element, "") ? stack(element, width) : Box();
}

Box Typesetter::paragraph(const XmlElement& element, float width) const {
    const Style style = styleOf(element);
    const Font& font = style.font;
    const float margin = style.framed ? kFrameMargin * font.size : 0;
    // The frame's margin comes off both sides, so a framed line together with its outline still
    // fits into `width`.
    const float room = width - 2 * margin;
    const auto widthOf = [&](char character) { return document_.widthOf({&character, 1}, font); };

    Box box;
    for (std::string& line : breakIntoLines(textOf(element), room, widthOf)) {
        const float lineWidth = document_.widthOf(line, font);
        if (lineWidth > room + kRoundingError) {
            throw TemplateError(element, "has no room for a single character");
        }
        // With 200 of room and a line of 150, centred text moves by 25 and right-aligned text by
        // 50.
        const float indent = indentShareOf(element) * (room - lineWidth);
        if (style.framed) {
            box.rectangles.push_back({Rectangle::Kind::Outline, indent, box.height, lineWidth + 2 * margin,
                                      kLineHeight * font.size, font.grey});
        }
        // `box.height` is still the top of the current line here, and the line's text is moved
        // away, so its width has to be measured before.
        box.texts.push_back({std::move(line), font, indent + margin, box.height + kBaseline * font.size});
        box.height += kLineHeight * font.size;
    }
    return box;
}

// Neither broken into lines nor measured, which is why it needs no width.
Box Typesetter::watermark(const XmlElement& element) const {
    return {.watermarks = {{printableText(textOf(element)), styleOf(element).font}}};
}

Box Typesetter::row(const XmlElement& element, float width) const {
    const float padding = numberOf(element, "polster");
    const float sharedWidth = sharedColumnWidth(element, width);
    Box columns;
    float x = 0;
    for (const XmlElement& column : element.children) {
        const float columnWidth = numberOf(column, "breite", sharedWidth);
        columns.place(stack(column, columnWidth), x, 0);
        x += columnWidth + numberOf(element, "luecke");
    }
    // Columns without any height get no padding and no background, so a row whose texts are all
    // empty leaves no blank band.
    if (columns.height == 0) {
        return columns;
    }

    Box box{.height = columns.height + 2 * padding};
    // Asks for the attribute and not for its number, because grau="0" is a background as well.
    if (element.has("grau")) {
        box.rectangles.push_back(
            {Rectangle::Kind::Background, 0, 0, width, box.height, numberOf(element, "grau")});
    }
    box.place(columns, padding, padding);
    return box;
}

Box Typesetter::choice(const XmlElement& element, float width) const {
    // The first alternative that holds wins; when none does and there is no `sonst`, the box stays
    // empty.
    for (const XmlElement& alternative : element.children) {
        if (alternative.name == "sonst" || holds(alternative, element.get("name"))) {
            return stack(alternative, width);
        }
    }
    return {};
}

bool Typesetter::holds(const XmlElement& condition, const std::string& partName) const {
    if (condition.has("klassenname")) {
        const print2::FormatTemplateInstanceAbstract part(partName);
        return conditions_.at(&condition)->evaluate(&state_, &part);
    }
    std::string value;
    // Without `wert` it is enough that the variable is set. With wert="1" the value "1" holds,
    // while "01" or an unset variable does not.
    return state_.getLocals()->getStringVariable(condition.get("variable"), value) &&
           (!condition.has("wert") || value == condition.get("wert"));
}

Typesetter::Style Typesetter::styleOf(const XmlElement& element) const {
    if (!element.has("stil")) {
        return {};
    }
    const XmlElement& style = *template_.findDefinition("stil", element.get("stil"));
    return {{numberOf(style, "groesse"), style.get("fett") == "ja", numberOf(style, "grau")},
            style.get("rahmen") == "ja"};
}

std::string Typesetter::textOf(const XmlElement& element) const {
    // One unset variable empties the whole text, not just its own place in it.
    return expandText(element, *state_.getLocals()).value_or("");
}

}  // namespace alvo::host
