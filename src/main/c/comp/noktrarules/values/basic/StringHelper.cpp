/*
 * Takes texts apart, puts them together and reads numbers and path parts out of them, working byte
 * by byte. The functions keep no state between calls. Most hand back new strings, while
 * `ersterPfadteil` returns a view into its argument, which must outlive the result. Number reading
 * comes in two kinds: `zuLong` takes what it can get, `zuIntStrikt` throws unless the whole text
 * is a number.
 */
#include "comp/noktrarules/values/basic/StringHelper.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/base/Ascii.h"
#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

namespace {

bool istLeerzeichen(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

// Returns a view into `text`. Once a first character to keep is found, a last one exists too, so
// the length cannot underflow.
std::string_view trimmed(std::string_view text, std::string_view zeichen) {
    const std::size_t anfang = text.find_first_not_of(zeichen);
    if (anfang == std::string_view::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(zeichen) + 1 - anfang);
}

}  // namespace

// Appends to `teile` without clearing it. Empty parts are kept: "a,,b" gives "a", "" and "b", and
// an empty text gives one empty part.
void split(std::string_view text, char trenner, std::vector<std::string>& teile) {
    for (std::size_t ende = text.find(trenner); ende != std::string_view::npos; ende = text.find(trenner)) {
        teile.emplace_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    teile.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, char trenner) {
    std::vector<std::string> teile;
    split(text, trenner, teile);
    return teile;
}

std::string join(const std::vector<std::string>& teile, char trenner) {
    return join(teile, std::string_view(&trenner, 1));
}

std::string join(const std::vector<std::string>& teile, std::string_view trenner) {
    std::string text;
    for (const std::string& teil : teile) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&teil != &teile.front()) {
            text += trenner;
        }
        text += teil;
    }
    return text;
}

std::string ersetzeZeichen(std::string text, char alt, char neu) {
    std::ranges::replace(text, alt, neu);
    return text;
}

std::string ersetzeAlle(std::string text, std::string_view alt, std::string_view neu) {
    // An empty `alt` would be found at every position and the loop would never end.
    if (alt.empty()) {
        return text;
    }
    // The search resumes behind the inserted text, so a `neu` that contains `alt` is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t stelle = text.find(alt); stelle != std::string::npos;
         stelle = text.find(alt, stelle + neu.size())) {
        text.replace(stelle, alt.size(), neu);
    }
    return text;
}

std::size_t zaehleZeichen(std::string_view text, char zeichen) {
    return static_cast<std::size_t>(std::ranges::count(text, zeichen));
}

bool beginntMit(std::string_view text, std::string_view anfang) {
    return text.starts_with(anfang);
}

bool endetMit(std::string_view text, std::string_view ende) {
    return text.ends_with(ende);
}

// The bounds check comes first because `substr` throws for a position beyond the end. `laenge`
// must fit `teil`: in "abc" at 1, "b" matches with length 1 but not with 2.
bool stehtAn(std::string_view text, std::string_view teil, std::size_t position, std::size_t laenge) {
    return position <= text.size() && text.substr(position, laenge) == teil;
}

bool beginntMitLeerzeichen(std::string_view text) {
    return !text.empty() && istLeerzeichen(text.front());
}

bool endetMitLeerzeichen(std::string_view text) {
    return !text.empty() && istLeerzeichen(text.back());
}

std::string trimZeichen(std::string_view text, std::string_view zeichen) {
    return std::string(trimmed(text, zeichen));
}

bool istLeer(std::string_view text) {
    for (const char* zeichen : {" ", "\t", "\n", "\r"}) {
        text = trimmed(text, zeichen);
    }
    return text.empty();
}

bool istNull(std::string_view text) {
    return text.empty() || text == "null";
}

std::string normalisiereName(std::string_view text) {
    // Both tables must keep the same order, and each letter must be one byte, since the byte
    // position found here is the index into `kUmschriften`: "ö" at 4 gives "oe".
    constexpr std::string_view kUmlaute = "ÄÖÜäöüß"_l9;
    constexpr std::string_view kUmschriften[] = {"Ae", "Oe", "Ue", "ae", "oe", "ue", "ss"};

    std::string name;
    for (const char zeichen : text) {
        if (const std::size_t umlaut = kUmlaute.find(zeichen); umlaut != std::string_view::npos) {
            name += kUmschriften[umlaut];
        } else {
            name += alvo::ascii::isLetterOrDigit(zeichen) ? zeichen : '_';
        }
    }
    return name;
}

// Stops at the first character that is no digit, so "12a" gives 12 and a text without a number 0.
// Values out of range end up at the limits of `long`.
long zuLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

// "+5" gives 5, but "+-5" keeps its plus and is refused instead of being read as -5. Empty text,
// spaces, trailing characters and overflow throw as well.
std::int32_t zuIntStrikt(std::string_view text) {
    // from_chars knows no plus sign.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    std::int32_t zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        throw boost::bad_lexical_cast();
    }
    return zahl;
}

// Appends as it reads, so when "1,x" throws, the 1 is already in `liste`. An empty text throws
// too, because `split` yields one empty part.
void zerlegeIntListe(std::string_view text, std::vector<std::int32_t>& liste) {
    for (const std::string& teil : split(text, ',')) {
        liste.push_back(zuIntStrikt(teil));
    }
}

std::string toString(std::int32_t zahl) {
    return std::to_string(zahl);
}

std::string toString(std::int64_t zahl) {
    return std::to_string(zahl);
}

std::string entferneNachkommaNullen(std::string zahl, int mindestens) {
    const std::size_t punkt = zahl.find('.');
    const std::size_t trenner = punkt != std::string::npos ? punkt : zahl.find(',');
    if (trenner == std::string::npos) {
        return zahl;
    }
    // Counts the separator in, so zeros before it are never cut and `zahl` cannot become empty.
    // With `mindestens` 1, "12,500" shrinks to four characters, "12,5"; with 0, "12,00" becomes
    // "12,", then "12". Missing places are not filled up.
    const std::size_t mindestLaenge = trenner + 1 + std::max(mindestens, 0);
    while (zahl.size() > mindestLaenge && zahl.back() == '0') {
        zahl.pop_back();
    }
    if (zahl.back() == '.' || zahl.back() == ',') {
        zahl.pop_back();
    }
    return zahl;
}

// "/a/b" and "/a" both give "a"; a path without a leading slash gives an empty view.
std::string_view ersterPfadteil(std::string_view pfad) {
    if (!pfad.starts_with('/')) {
        return {};
    }
    pfad.remove_prefix(1);
    return pfad.substr(0, pfad.find('/'));
}

// "/a" gives an empty text, just like a path without any slash.
std::string textVorLetztemSlash(std::string_view pfad) {
    const std::size_t slash = pfad.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(pfad.substr(0, slash));
}

std::string textNachLetztemSlash(std::string_view pfad) {
    const std::size_t slash = pfad.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(pfad.substr(slash + 1));
}

}  // namespace noktrarules_27_0
