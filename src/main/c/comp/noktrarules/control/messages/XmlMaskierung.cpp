/*
 * Masks text for XML and for the log in one pass per function, byte by byte, with the combined
 * form chaining the two. Each function returns a new string and leaves its input alone; empty
 * input gives empty output.
 */
#include "comp/noktrarules/control/messages/XmlMaskierung.h"

#include <algorithm>

#include "comp/base/Concat.h"

namespace noktrarules_27_0 {

namespace {

struct Entity {
    char zeichen;
    std::string_view text;
};

// The order does not matter, because inserted text is never scanned again: "<" gives "&lt;", and
// an input of "&lt;" gives "&amp;lt;".
constexpr Entity kEntities[] = {
    {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"},
};

/// Stands for the control characters that XML has no way to write.
constexpr std::string_view kErsatzzeichen = "&#xFFFD;";

}  // namespace

std::string xmlZeichenMaskieren(std::string_view text) {
    std::string maskiert;
    for (const char zeichen : text) {
        const Entity* entity = std::ranges::find(kEntities, zeichen, &Entity::zeichen);
        if (entity != std::end(kEntities)) {
            maskiert += entity->text;
        } else {
            maskiert += zeichen;
        }
    }
    return maskiert;
}

std::string maskiereSteuerzeichen(std::string_view text) {
    std::string maskiert;
    for (const char zeichen : text) {
        if (zeichen == '\t' || zeichen == '\n' || zeichen == '\r') {
            // The conversion to `int` makes this the number and not the character: a newline
            // becomes "&#10;".
            maskiert += alvo::concat("&#", int{zeichen}, ';');
        } else if (static_cast<unsigned char>(zeichen) < ' ') {
            maskiert += kErsatzzeichen;
        } else {
            maskiert += zeichen;
        }
    }
    return maskiert;
}

std::string maskiereEinzeilig(std::string_view text) {
    // Entities first: the other way round, the "&" of "&#10;" would itself be masked, giving
    // "&amp;#10;".
    return maskiereSteuerzeichen(xmlZeichenMaskieren(text));
}

}  // namespace noktrarules_27_0
