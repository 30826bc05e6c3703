#pragma once

#include <string>

#include "host/api/print/SimplyTypedMap.h"

// What the example host reads of XML itself. It reads as the plug-in reads a text from outside: with
// namespaces, by local names, as ISO-8859-15, opening no file and no connection, and refusing every entity
// declaration.
namespace example {

/// The text of `/Noktra/TransferHeader/HerstellerID` in a transfer document, with CDATA and character
/// references resolved and comments left out. Empty when the document has none or cannot be read: judging it
/// is the plug-in's job.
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
