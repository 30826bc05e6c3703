#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "comp/noktrarules/control/api/IDaten.h"

// The pieces of the `Testfall` element that the payload reader and a validation run write to the debug log.

namespace noktrarules_27_0 {

/// Starts the line that is logged in place of a test case that could not be written.
inline constexpr std::string_view kTestfallFehlgeschlagen =
    "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

struct XmlAttribut {
    std::string_view name;
    std::string_view wert;
};

/// ` name="wert"`, the value escaped.
std::string alsXml(const XmlAttribut& attribut);

std::string leeresElement(std::string_view name, std::initializer_list<XmlAttribut> attribute);

std::string testfallStartTag(std::string_view beschreibung, std::string_view methode);
std::string feldElement(const IIdentifier& feld);

/// The `Daten` element: the identifiers of a payload, never its values. `daten` may be null.
std::string datenElement(const IDaten* daten);

/// The USB index and each path component with its index: "/[]/Anmeldungssteuern[1]/Erstellungsdatum[1]".
std::string formatiereIdentifier(const IIdentifier& feld);

}  // namespace noktrarules_27_0
