#pragma once

#include <string_view>

namespace noktrarules_27_0 {

// What the property "Feldtyp" answers. A field of a predefined type answers that type's name instead.
inline constexpr std::string_view kTypZahl = "Zahl";
inline constexpr std::string_view kTypGeldBetragOhneCent = "GeldBetragOhneCent";
inline constexpr std::string_view kTypGeldBetragMitCent = "GeldBetragMitCent";
inline constexpr std::string_view kTypString = "String";
inline constexpr std::string_view kTypEnumeration = "Enumeration";
inline constexpr std::string_view kTypNichtAbgeschlosseneEnumeration = "NichtAbgeschlosseneEnumeration";
inline constexpr std::string_view kTypDatum = "Datum";
inline constexpr std::string_view kTypDatumBereich = "DatumBereich";
inline constexpr std::string_view kTypJa = "Ja";
inline constexpr std::string_view kTypJaNein = "JaNein";

}  // namespace noktrarules_27_0
