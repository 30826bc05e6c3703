/*
 * Builds tax payloads for tests and turns them into XML text. `mit`, `ohne` and `mitAttributen`
 * change a copy and return it, so a shared starting payload stays as it was. Fields are kept
 * unescaped in sorted maps, by container and element; their order in the XML is settled when
 * `xmlVon` sorts them by `rang`, so the order of the `mit` calls has no effect. `xml` joins the
 * containers and `dokument` puts the declaration in front.
 */
#include "support/Anmeldung.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace support {
namespace {

/// Where an element stands among its siblings. Those not listed, the Kennzahlen among them, follow by name.
std::size_t rang(std::string_view container, std::string_view element) {
    constexpr std::string_view kDatenLieferant = " Name Strasse PLZ Ort Telefon Email ";
    constexpr std::string_view kSteuerfall =
        " Bezeichnung Name Vorname MandantenNr Bearbeiterkennzeichen Namensvorsatz Namenszusatz Str Hausnummer"
        " HNrZusatz AnschriftenZusatz Ort PLZ AuslandsPLZ Land PostfachOrt Postfach PostfachPLZ GKPLZ Telefon"
        " Email Jahr Zeitraum Steuernummer ";
    // The blanks on both sides make whole names match, so Name is not found inside Vorname. For
    // `DatenLieferant`, Name gives 0, Strasse 5, PLZ 13 and Ort 17. An unlisted name gives `npos`,
    // the largest value, and so sorts last.
    return (container == "DatenLieferant" ? kDatenLieferant : kSteuerfall)
        .find(alvo::concat(' ', element, ' '));
}

std::string escaped(std::string_view wert) {
    std::string text;
    for (const char zeichen : wert) {
        // A raw carriage return would reach the reader as a line feed, because XML parsers
        // normalise line ends. '&' becomes "&#38;"; other bytes pass unchanged and must already
        // fit the encoding that `dokument` declares.
        const bool markup = std::string_view("&<>\r").find(zeichen) != std::string_view::npos;
        text += markup ? alvo::concat("&#", int{zeichen}, ';') : std::string(1, zeichen);
    }
    return text;
}

/// Nothing for a container without content, which would read as an unknown field.
std::string umschlossen(std::string_view container, const std::string& inhalt) {
    if (container.empty() || inhalt.empty()) {
        return inhalt;
    }
    return alvo::concat('<', container, ">\n", inhalt, "</", container, ">\n");
}

}  // namespace

std::pair<std::string, std::string> Anmeldung::containerUndElement(std::string_view feld) const {
    if (const std::size_t trenner = feld.find('/'); trenner != std::string_view::npos) {
        return {std::string(feld.substr(0, trenner)), std::string(feld.substr(trenner + 1))};
    }
    return {feld == "Erstellungsdatum" ? "" : steuerfall_, std::string(feld)};
}

Anmeldung Anmeldung::mit(std::string_view feld, std::string wert) const {
    Anmeldung neu = *this;
    const auto [container, element] = containerUndElement(feld);
    neu.container_[container][element] = std::move(wert);
    return neu;
}

Anmeldung Anmeldung::ohne(std::string_view feldOderContainer) const {
    Anmeldung neu = *this;
    const auto [container, element] = containerUndElement(feldOderContainer);
    // The whole string is tried as a container first: "Berater" drops that container, while "Kz35"
    // falls through to the field of the payload's own filing. The lookup may leave an empty
    // container in the copy, which `xmlVon` writes as nothing.
    if (neu.container_.erase(std::string(feldOderContainer)) == 0 &&
        neu.container_[container].erase(element) == 0) {
        throw std::invalid_argument(alvo::concat("the payload has no ", feldOderContainer));
    }
    return neu;
}

Anmeldung Anmeldung::mitAttributen(std::string attribute) const {
    Anmeldung neu = *this;
    neu.attribute_ = std::move(attribute);
    return neu;
}

std::string Anmeldung::xmlVon(const std::string& container) const {
    const auto gefunden = container_.find(container);
    if (gefunden == container_.end()) {
        return "";
    }
    std::vector<std::pair<std::string, std::string>> felder(gefunden->second.begin(), gefunden->second.end());
    // The map delivers the fields by name, and a stable sort keeps that order among equal ranks,
    // so Kz09 stays before Kz35.
    std::ranges::stable_sort(felder, {}, [&](const auto& feld) { return rang(container, feld.first); });
    std::string inhalt;
    for (const auto& [element, wert] : felder) {
        inhalt += alvo::concat('<', element, '>', escaped(wert), "</", element, ">\n");
    }
    return umschlossen(container, inhalt);
}

std::string Anmeldung::xml() const {
    std::string steuerfall;
    // Containers are written in this order. One that is neither here nor written below is stored
    // by `mit` but does not appear in the XML.
    for (const char* container :
         {"Berater", "Mandant", "Unternehmer", kVoranmeldung, kDauerfrist, kSondervorauszahlung}) {
        steuerfall += xmlVon(container);
    }
    return alvo::concat("<Anmeldungssteuern ", attribute_, ">\n", xmlVon("DatenLieferant"), xmlVon(""),
                        umschlossen("Steuerfall", steuerfall), "</Anmeldungssteuern>\n");
}

std::string Anmeldung::dokument() const {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n" + xml();
}

Anmeldung gueltig(const std::string& steuerfall) {
    const Anmeldung anmeldung = Anmeldung(steuerfall)
                                    .mit("DatenLieferant/Name", "Bäckerei Weiß"_l9)
                                    .mit("DatenLieferant/Strasse", "Marktplatz 7")
                                    .mit("DatenLieferant/PLZ", "80331")
                                    .mit("DatenLieferant/Ort", "München"_l9)
                                    .mit("Erstellungsdatum", "20150209")
                                    .mit("Jahr", "2015")
                                    .mit("Steuernummer", kSteuernummer)
                                    .mit("Kz09", kHerstellerId);
    // The amounts agree with each other: 19 % of 10000 is 1900, plus 16.00, less 250.50, gives the
    // 1665.50 of Kz83. Changing one alone breaks that sum.
    if (steuerfall == kVoranmeldung) {
        return anmeldung.mit("Zeitraum", "01")
            .mit("Kz35", "100")
            .mit("Kz36", "16.00")
            .mit("Kz66", "250.50")
            .mit("Kz81", "10000")
            .mit("Kz83", "1665.50");
    }
    return steuerfall == kSondervorauszahlung ? anmeldung.mit("Kz38", "1200") : anmeldung;
}

}  // namespace support
