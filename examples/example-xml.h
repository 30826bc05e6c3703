#pragma once

#include <string>

#include "host/api/print/SimplyTypedMap.h"

// What the example host reads of XML itself. It reads as the plug-in reads a text from outside: with
// namespaces, by local names, as ISO-8859-15, opening no file and no connection, and refusing every entity
// declaration.
namespace example {

/// The text of the first `/Noktra/TransferHeader/HerstellerID` in a transfer document, up to a child
/// element, with CDATA and character references resolved and comments left out. Reading stops behind that
/// element, as alvo-host's does: the rest is the plug-in's to judge. Empty when the document has no such
/// element or cannot be read up to its end.
std::string leseHerstellerId(const std::string& transferXml);

/// What a print library takes from a template before its first page.
struct Vorlagenkopf {
    std::string veranlagungszeitraum;           ///< The root's `qi-veranlagungszeitraum`.
    alvo::print2::SimplyTypedMap variablen;     ///< The root's `variable` entries.
    alvo::print2::SimplyTypedMap vorbereitung;  ///< Those of the `fixierungsklasse` "UStVAVorbereitung".
};

/// Throws `std::runtime_error` for a template that cannot be read.
Vorlagenkopf leseVorlagenkopf(const std::string& vorlage);

}  // namespace example
