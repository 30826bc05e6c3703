#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace noktrarules_27_0 {

/// Appends the parts of `text` to `teile`. Empty parts count: the empty text has one, "a," has two.
void split(std::string_view text, char trenner, std::vector<std::string>& teile);
std::vector<std::string> split(std::string_view text, char trenner);

std::string join(const std::vector<std::string>& teile, char trenner);
std::string join(const std::vector<std::string>& teile, std::string_view trenner);

std::string ersetzeZeichen(std::string text, char alt, char neu);

/// Replaces from left to right and never looks at what it has put in. An empty `alt` changes nothing.
std::string ersetzeAlle(std::string text, std::string_view alt, std::string_view neu);

std::size_t zaehleZeichen(std::string_view text, char zeichen);

bool beginntMit(std::string_view text, std::string_view anfang);
bool endetMit(std::string_view text, std::string_view ende);

/// Whether the `laenge` characters at `position` are `teil`; false for a position beyond the text.
bool stehtAn(std::string_view text, std::string_view teil, std::size_t position, std::size_t laenge);

/// A tab counts as a blank; the empty text has neither.
bool beginntMitLeerzeichen(std::string_view text);
bool endetMitLeerzeichen(std::string_view text);

std::string trimZeichen(std::string_view text, std::string_view zeichen);

/// Whether nothing is left after trimming blanks, then tabs, then line feeds, then carriage returns, once
/// each. So a blank between two tabs is not empty.
bool istLeer(std::string_view text);

/// Whether the text is empty or "null", the runtime's word for a missing value.
bool istNull(std::string_view text);

/// The text as an identifier: umlauts and ß spelt out, "_" for whatever else is no letter or digit.
std::string normalisiereName(std::string_view text);

/// The leading integer of the text, as `strtol` reads it; 0 when there is none.
long zuLong(const std::string& text);

/// The whole text as an integer: an optional sign and digits. Anything else, and a number that does not fit,
/// throws `boost::bad_lexical_cast`.
std::int32_t zuIntStrikt(std::string_view text);

/// Appends the comma-separated integers of `text` to `liste`, each read by `zuIntStrikt`.
void zerlegeIntListe(std::string_view text, std::vector<std::int32_t>& liste);

constexpr std::int32_t wertOderMinusEins(bool gesetzt, std::int32_t wert) {
    return gesetzt ? wert : -1;
}

std::string toString(std::int32_t zahl);
std::string toString(std::int64_t zahl);

/// Drops the trailing zeros beyond `mindestens` decimals, and a decimal mark that is then left at the end.
std::string entferneNachkommaNullen(std::string zahl, int mindestens);

/// The top element of an absolute path: "A" of "/A/B". Empty for a text that does not start with "/".
std::string_view ersterPfadteil(std::string_view pfad);

/// Both are empty for a text without "/".
std::string textVorLetztemSlash(std::string_view pfad);
std::string textNachLetztemSlash(std::string_view pfad);

}  // namespace noktrarules_27_0
