/*
 * Gives each predefined field type's name one spelling, shared by the table in
 * FeldtypVordefiniertFactory.cpp and other users. The factory compares names exactly, upper and
 * lower case included, so a format parameter with another spelling ends in its exception.
 */
#pragma once

#include <string_view>

namespace noktrarules_27_0 {

// The names of the predefined types, as a field's format parameters spell them.
inline constexpr std::string_view kTypIdNr = "IDNr";
inline constexpr std::string_view kTypSteuernummer = "Steuernummer";
inline constexpr std::string_view kTypBundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view kTypLaenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view kTypUStIdNr = "UStIdNr";
inline constexpr std::string_view kTypBundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view kTypEMail = "EMail";
inline constexpr std::string_view kTypIban = "IBAN";
inline constexpr std::string_view kTypBic = "BIC";
inline constexpr std::string_view kTypDatumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view kTypDatumTTMMJJ = "DATUM_TTMMJJ";
// Not the same as `kTypUStIdNr`: the factory has a separate verifier for this name.
inline constexpr std::string_view kTypDeutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view kTypVerfahrenskennung = "Verfahrenskennung";
inline constexpr std::string_view kTypRegistrierungsnummer = "Registrierungsnummer";

}  // namespace noktrarules_27_0
