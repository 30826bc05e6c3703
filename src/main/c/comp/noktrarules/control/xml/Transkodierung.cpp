/*
 * Converts between UTF-16 and ISO-8859-15 unit by unit, decoding through a table built at compile
 * time and encoding with a substitute for characters that have no byte.
 */
#include "comp/noktrarules/control/xml/Transkodierung.h"

#include <algorithm>
#include <array>

#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

namespace {

constexpr auto kUtf16JeByte = [] {
    std::array<char16_t, 256> tabelle{};
    for (std::size_t byte = 0; byte < tabelle.size(); ++byte) {
        tabelle[byte] = static_cast<char16_t>(alvo::latin9::decode(static_cast<char>(byte)));
    }
    return tabelle;
}();

constexpr bool istZweiteHaelfte(char16_t einheit) {
    return einheit >= 0xDC00 && einheit <= 0xDFFF;
}

}  // namespace

void haengeAn(std::string& ziel, std::u16string_view text) {
    std::size_t laenge = ziel.size();
    ziel.resize(laenge + text.size());
    char* const bytes = ziel.data();
    for (const char16_t einheit : text) {
        // The first half of a surrogate pair already yields the substitute, so skipping the second
        // gives one per character, even when the pair is split over two calls.
        if (!istZweiteHaelfte(einheit)) {
            bytes[laenge++] = alvo::latin9::encode(einheit).value_or(kNichtDarstellbar);
        }
    }
    ziel.erase(laenge);
}

std::string uebersetze(std::u16string_view text) {
    std::string ergebnis;
    haengeAn(ergebnis, text);
    return ergebnis;
}

std::u16string nachUtf16(std::string_view text) {
    std::u16string ergebnis(text.size(), u'\0');
    // `unsigned char` keeps bytes from 0x80 up from becoming negative indices.
    std::ranges::transform(text, ergebnis.begin(), [](unsigned char byte) { return kUtf16JeByte[byte]; });
    return ergebnis;
}

}  // namespace noktrarules_27_0
