/*
 * Reads a print template into an XML tree and refuses it at load time when it departs from the
 * grammar below, so that layout can later use attributes and references without checking them
 * again. The constructor parses the text, enters the named definitions under kind and name, and
 * only then walks the tree, because a reference may stand before the element it names. The
 * definitions and the list of class conditions point into the tree that the template owns. The
 * free functions at the end read numbers, variables and text back out, and expandText counts on
 * what the walk has established.
 */
#include "host/reference/pdf/Template.h"

#include <algorithm>
#include <charconv>

#include "comp/base/Concat.h"
#include "comp/util/StringHelpers.h"

namespace alvo::host {

namespace {

/// Names with one blank between them.
using Names = std::string_view;

// One row of the grammar. An attribute in neither list is refused, and so is a child not named in
// `children`; an empty list allows none.
struct ElementRule {
    std::string_view name;
    Names required;
    Names optional;
    Names children;
};

// What may stand wherever content is laid out. Typesetter::layOut branches on these names and
// takes whatever is left for a `wenn`, so a new name here needs a branch there.
constexpr Names kLayout = "text wasserzeichen zeile linie abstand wenn auswahl";

// clang-format off
constexpr ElementRule kGrammar[] = {
    {"alvoprint",        "", "template qi-veranlagungszeitraum qi-datenart qi-label",
                         "konfiguration variable fixierungsklasse stil vorlage seite laufdaten"},
    {"konfiguration",    "name",                    "",                    "komponente"},
    {"komponente",       "name",                    "klassenname",         "variable"},
    {"fixierungsklasse", "klassenname",             "",                    "variable"},
    {"variable",         "name wert",               "",                    ""},
    {"stil",             "name groesse",            "fett grau rahmen",    ""},
    {"vorlage",          "name",                    "",                    kLayout},
    {"seite",            "links rechts oben unten", "",                    "kopf fuss"},
    {"kopf",             "",                        "",                    kLayout},
    {"fuss",             "",                        "",                    kLayout},

    {"laufdaten",        "",                        "",                    "vordruck block statischerinhalt feld"},
    {"vordruck",         "name pfad",               "",                    "block statischerinhalt feld"},
    {"block",            "",                        "vorlage titel",       "block statischerinhalt feld"},
    {"statischerinhalt", "",                        "anhaengen",           kLayout},
    {"feld",             "id vorlage",              "zeile",               ""},

    {"text",             "",                        "stil ausrichtung",    ""},
    {"wasserzeichen",    "stil",                    "",                    ""},
    {"zeile",            "",                        "grau polster luecke", "spalte"},
    {"spalte",           "",                        "breite",              kLayout},
    {"linie",            "",                        "grau",                ""},
    {"abstand",          "hoehe",                   "",                    ""},
    {"auswahl",          "",                        "name",                "wenn sonst"},
    {"wenn",             "",                        "variable wert klassenname", kLayout},
    {"sonst",            "",                        "",                    kLayout},
};
// clang-format on

constexpr Names kDefinitions = "konfiguration stil vorlage";
// At most one of each under the same parent.
constexpr Names kSingleElements = "seite laufdaten kopf fuss sonst";
constexpr Names kElementsWithText = "text wasserzeichen feld";
constexpr Names kLengths = "links rechts oben unten polster luecke breite hoehe";
constexpr Names kFlags = "fett rahmen anhaengen";

// Upper bound for whatever parseNumber accepts, and so for font sizes and greys too, before their
// narrower limits apply.
constexpr int kMaxNumber = 1000;
constexpr int kMaxFontSize = 300;
constexpr std::string_view kOpening = "${";

// Compares whole words, so "zeile" is not found through "zeilen". An empty list holds nothing, and
// a name with a blank in it never matches: "ja nein" is not among "ja nein".
bool isAmong(std::string_view name, Names names) {
    for (std::size_t start = 0, end = 0; start < names.size(); start = end + 1) {
        end = std::min(names.find(' ', start), names.size());
        if (names.substr(start, end - start) == name) {
            return true;
        }
    }
    return false;
}

// The handler spans the whole function, so a parser error reaches the constructor's caller as a
// TemplateError, although it arises while `root_` is still being initialised.
XmlElement readRoot(std::string_view text) try {
    return util::xml::readXmlTree(text);
} catch (const std::runtime_error& error) {
    throw TemplateError(concat("it is not well-formed: ", error.what()));
}

void checkAttributeNames(const XmlElement& element, const ElementRule& rule) {
    for (const auto& [name, value] : element.attributes) {
        if (!isAmong(name, rule.required) && !isAmong(name, rule.optional)) {
            throw TemplateError(element, "has the unknown attribute " + name);
        }
    }
    for (const std::string& name : util::split(rule.required, " ")) {
        // Skipping empty pieces lets a rule without required attributes ask for none.
        if (!name.empty() && !element.has(name)) {
            throw TemplateError(element, "lacks the attribute " + name);
        }
    }
}

void checkChildNames(const XmlElement& element, const ElementRule& rule) {
    for (const XmlElement& child : element.children) {
        if (!isAmong(child.name, rule.children)) {
            throw TemplateError(child, concat("is unknown inside <", element.name, '>'));
        }
        // Compares addresses, not names: the child that `find` returns for this name passes, and
        // another one of the same name is the duplicate.
        if (isAmong(child.name, kSingleElements) && element.find(child.name) != &child) {
            throw TemplateError(child, "occurs twice");
        }
        // Typesetter::choice takes a `sonst` as soon as it reaches it, so a `wenn` behind it would
        // never be tried.
        if (child.name == "sonst" && &child != &element.children.back()) {
            throw TemplateError(child, "must come last");
        }
    }
}

// Looking at the last "${" is enough: a "}" behind it also lies behind every earlier "${".
// expandText relies on this and does not check for a missing "}" itself.
void checkText(const XmlElement& element) {
    const std::size_t lastOpening = element.text.rfind(kOpening);
    if (lastOpening != std::string::npos && element.text.find('}', lastOpening) == std::string::npos) {
        throw TemplateError(element, "has a \"${\" without its \"}\"");
    }
    // Blanks alone do not count as text, which leaves room for indentation between child elements.
    const bool hasText = element.text.find_first_not_of(util::kBlanks) != std::string::npos;
    if (hasText && !isAmong(element.name, kElementsWithText)) {
        throw TemplateError(element, "cannot hold text");
    }
}

}  // namespace

TemplateError::TemplateError(const std::string& problem) : std::runtime_error("print template: " + problem) {}

TemplateError::TemplateError(const XmlElement& element, const std::string& problem)
    : std::runtime_error(concat("print template, line ", element.line, ": <", element.name, "> ", problem)) {}

Template::Template(std::string_view text) : root_(readRoot(text)) {
    // Typesetter dereferences the `seite` found in the root without a null check, which this
    // condition makes possible.
    if (root_.name != "alvoprint" || !root_.find("seite") || !root_.find("laufdaten")) {
        throw TemplateError("the root must be <alvoprint> and hold <seite> and <laufdaten>");
    }
    for (const XmlElement& child : root_.children) {
        // The key is the pair of kind and name, so a `stil` and a `vorlage` may share a name,
        // while two `stil` elements may not.
        if (isAmong(child.name, kDefinitions) &&
            !definitions_.emplace(std::pair(child.name, child.get("name")), &child).second) {
            throw TemplateError(child, concat("defines \"", child.get("name"), "\" a second time"));
        }
    }
    // Has to follow the loop above, since checkValue looks references up in the finished
    // `definitions_`.
    check(root_);
}

const XmlElement* Template::findDefinition(const std::string& kind, const std::string& name) const {
    const auto entry = definitions_.find({kind, name});
    return entry == definitions_.end() ? nullptr : entry->second;
}

void Template::check(const XmlElement& element) {
    // The result needs no comparison with the end: the constructor has checked the root's name,
    // and checkChildNames has passed every child before the recursion reaches it. This holds only
    // while each name in a `children` list has a row of its own in the grammar.
    const ElementRule& rule = *std::ranges::find(kGrammar, element.name, &ElementRule::name);
    checkAttributeNames(element, rule);
    for (const auto& [attribute, value] : element.attributes) {
        checkValue(element, attribute, value);
    }
    checkText(element);
    checkChildNames(element, rule);

    if (element.name == "wenn") {
        const bool namesClass = element.has("klassenname");
        // A class must be the only attribute, so `klassenname` together with `wert` is refused.
        // Without a class the variable is required, so `wert` alone is refused as well.
        if (namesClass ? element.attributes.size() > 1 : !element.has("variable")) {
            throw TemplateError(element, "needs either a variable or a class");
        }
        if (namesClass) {
            classConditions_.push_back(&element);
        }
    }
    for (const XmlElement& child : element.children) {
        check(child);
    }
}

// Picks the test by the attribute's name alone, so an attribute has the same range in whichever
// element it occurs. Names without a branch, such as `titel` or `id`, take any value.
void Template::checkValue(const XmlElement& element, const std::string& attribute,
                          const std::string& value) const {
    const auto require = [&](bool holds, const auto&... expected) {
        if (!holds) {
            throw TemplateError(element,
                                concat("has ", attribute, "=\"", value, "\", which is not ", expected...));
        }
    };
    if (isAmong(attribute, kLengths)) {
        require(parseNumber(value).has_value(), "a number from 0 to ", kMaxNumber);
    } else if (attribute == "groesse") {
        // The fallback 0 lies below the permitted range, so text that is no number fails the same
        // test as a size that is too small.
        const float size = parseNumber(value).value_or(0);
        require(size >= 1 && size <= kMaxFontSize, "a number from 1 to ", kMaxFontSize);
    } else if (attribute == "grau") {
        // The fallback 2 is out of range on purpose: "0.5" passes, "1.5" fails, and "abc" becomes
        // 2 and fails too. Negative numbers have already been turned away by parseNumber.
        require(parseNumber(value).value_or(2) <= 1, "a number from 0 to 1");
    } else if (isAmong(attribute, kFlags)) {
        require(isAmong(value, "ja nein"), "ja or nein");
    } else if (attribute == "ausrichtung") {
        require(isAmong(value, "links mitte rechts"), "links, mitte or rechts");
    } else if (isAmong(attribute, kDefinitions)) {
        // The attribute's name doubles as the kind, so stil="x" needs a `stil` element named "x".
        require(findDefinition(attribute, value) != nullptr, "defined");
    }
}

// The whole text must be used up: "12.5" gives 12.5, but "12mm" stops at the "m" and "1e3" at the
// "e", as the fixed format knows no exponent. Leading blanks and a plus sign are refused. The
// range test also drops "inf" and "nan", which from_chars can read.
std::optional<float> parseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    const bool valid = error == std::errc() && stop == end && number >= 0 && number <= kMaxNumber;
    return valid ? std::optional(number) : std::nullopt;
}

// Within a checked template the number attributes have passed parseNumber already, so the fallback
// stands for an absent attribute and does not hide a malformed one.
float numberOf(const XmlElement& element, std::string_view attribute, float fallback) {
    return parseNumber(element.get(attribute)).value_or(fallback);
}

print2::SimplyTypedMap variablesOf(const XmlElement& element) {
    print2::SimplyTypedMap variables;
    for (const XmlElement& child : element.children) {
        // The root holds its variables next to styles, templates and pages, hence the filter.
        // Variables nested deeper are not collected.
        if (child.name == "variable") {
            variables.setStringVariable(child.get("name"), child.get("wert"));
        }
    }
    return variables;
}

std::optional<std::string> expandText(const XmlElement& element,
                                      const print2::FormatStateVariables& variables) {
    std::string expanded;
    std::string_view rest = element.text;
    // With n set to "2" and m to "5", "Seite ${n} von ${m}" becomes "Seite 2 von 5". Values go to
    // `expanded` and never back into `rest`, so a "${" inside a value stays as it is.
    for (std::size_t start; (start = rest.find(kOpening)) != std::string_view::npos;) {
        expanded += rest.substr(0, start);
        rest.remove_prefix(start + kOpening.size());
        const std::size_t end = rest.find('}');
        std::string value;
        if (!variables.getStringVariable(std::string(rest.substr(0, end)), value)) {
            return std::nullopt;
        }
        expanded += value;
        // Also skips the "}", which is there because checkText has run over the element.
        rest.remove_prefix(end + 1);
    }
    return expanded.append(rest);
}

}  // namespace alvo::host
