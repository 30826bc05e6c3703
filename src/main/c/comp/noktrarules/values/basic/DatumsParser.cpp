#include "comp/noktrarules/values/basic/DatumsParser.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/Kalender.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

namespace {

struct Token {
    std::string_view text;
    std::size_t minStellen;
    std::size_t maxStellen;
    int maxZahl;
    std::string_view muster;  ///< The same limits as a regular expression.
};

/// A token comes before those that it starts with.
constexpr std::array<Token, 5> kTokens{{
    {"MM", 2, 2, 19, "([0-1][0-9])"},
    {"M", 1, 2, 19, "([0-1]?[0-9])"},
    {"dd", 2, 2, 39, "([0-3][0-9])"},
    {"d", 1, 2, 39, "([0-3]?[0-9])"},
    {"yyyy", 4, 4, 9999, "([0-9]{4})"},
}};

const Token* tokenAmAnfang(std::string_view format) {
    const auto* token =
        std::ranges::find_if(kTokens, [&](const Token& t) { return format.starts_with(t.text); });
    return token == kTokens.end() ? nullptr : token;
}

std::optional<std::int16_t> zahlAmAnfang(std::string_view wert, std::size_t stellen, int maxZahl) {
    const std::string_view ziffern = wert.substr(0, stellen);
    if (!istZiffernfolge(ziffern, stellen)) {
        return std::nullopt;
    }
    const int zahl = zahlenWert(ziffern);
    return zahl <= maxZahl ? std::optional(static_cast<std::int16_t>(zahl)) : std::nullopt;
}

/// Appends the numbers of `wert` if all of it fits the format. Recurses once per token and separator.
bool liesZahlen(std::string_view wert, std::string_view format, std::vector<std::int16_t>& zahlen) {
    if (format.empty()) {
        return wert.empty();
    }
    const Token* token = tokenAmAnfang(format);
    if (token == nullptr) {
        return wert.starts_with(format.front()) && liesZahlen(wert.substr(1), format.substr(1), zahlen);
    }
    for (std::size_t stellen = token->maxStellen; stellen >= token->minStellen; --stellen) {
        if (const auto zahl = zahlAmAnfang(wert, stellen, token->maxZahl)) {
            zahlen.push_back(*zahl);
            if (liesZahlen(wert.substr(stellen), format.substr(token->text.size()), zahlen)) {
                return true;
            }
            zahlen.pop_back();
        }
    }
    return false;
}

DatumPartsList teileVon(const DatumsAngabe& angabe) {
    return erzeugeDatumPartsList(angabe.getWert(), angabe.getFormat());
}

Kalendertag kalendertagAus(const DatumPartsList& teile) {
    Kalendertag datum{1, 1, 1970};
    holeTagMonatJahr(teile, datum.tag, datum.monat, datum.jahr);
    return datum;
}

std::string zweistellig(int zahl) {
    return alvo::concat(zahl < 10 ? "0" : "", zahl);
}

}  // namespace

std::int32_t parseDatumStreng(const DatumsAngabe& angabe) {
    if (const auto datum = versucheParseDatum(angabe)) {
        return *datum;
    }
    if (!istDatumZerlegbar(angabe)) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    throw std::runtime_error("ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."_l9);
}

std::optional<std::int32_t> versucheParseDatum(const DatumsAngabe& angabe) {
    const DatumPartsList teile = teileVon(angabe);
    if (teile.empty() || !pruefeDatumsteile(teile)) {
        return std::nullopt;
    }
    return zuTagesnummer(kalendertagAus(teile));
}

std::int32_t parseDatum(const DatumsAngabe& angabe) {
    return zuTagesnummer(kalendertagAus(teileVon(angabe)));
}

bool istDatumZerlegbar(const DatumsAngabe& angabe) {
    return !teileVon(angabe).empty();
}

std::string formatiereDatum(std::int32_t datum, std::string_view format) {
    const auto [tag, monat, jahr] = zuKalendertag(datum);
    const std::string trenner = getDatumstrenner(format);

    std::vector<std::string> teile;
    for (const char zeichen : ermittleReihenfolge(format)) {
        teile.push_back(zeichen == 'y' ? toString(jahr) : zweistellig(zeichen == 'M' ? monat : tag));
    }
    if (teile.empty()) {
        return alvo::concat(tag, trenner, monat, trenner, jahr);
    }
    return join(teile, trenner) + (format.ends_with(trenner) ? trenner : "");
}

std::string letzterTagText(const DatumsAngabe& angabe) {
    const Kalendertag datum = zuKalendertag(parseDatum(angabe));
    return toString(tageImMonat(datum.monat, datum.jahr));
}

Regex datumsformatZuRegex(std::string_view format) {
    std::string muster = ersetzeAlle(std::string(format), getDatumstrenner(format), "(.)");
    for (const Token& token : kTokens) {
        muster = ersetzeAlle(std::move(muster), token.text, token.muster);
    }
    return Regex(muster);
}

std::string ermittleReihenfolge(std::string_view format) {
    std::string zeichen;
    while (!format.empty()) {
        const Token* token = tokenAmAnfang(format);
        if (token != nullptr && zeichen.find(format.front()) == std::string::npos) {
            zeichen += format.front();
        }
        format.remove_prefix(token != nullptr ? token->text.size() : 1);
    }
    return zeichen;
}

std::vector<std::int16_t> zerlegeDatumswert(std::string_view wert, std::string_view format) {
    std::vector<std::int16_t> zahlen;
    zahlen.reserve(3);
    liesZahlen(wert, format, zahlen);
    return zahlen;
}

DatumPartsList erzeugeDatumPartsList(std::string_view wert, std::string_view format) {
    const std::string zeichen = ermittleReihenfolge(format);
    const std::vector<std::int16_t> zahlen = zerlegeDatumswert(wert, format);
    if (zeichen.size() != zahlen.size()) {
        return {};
    }
    DatumPartsList teile(zahlen.size());
    for (std::size_t i = 0; i < teile.size(); ++i) {
        teile[i] = {zeichen[i], zahlen[i]};
    }
    return teile;
}

bool pruefeDatumsteile(const DatumPartsList& teile) {
    const Kalendertag datum = kalendertagAus(teile);
    return istGueltigerTag(datum.tag, datum.monat, datum.jahr) && datum.jahr >= kErstesJahr &&
           datum.jahr <= kLetztesJahr;
}

bool istGueltigerTag(int tag, int monat, int jahr) {
    return tag >= 1 && tag <= tageImMonat(monat, jahr);
}

void holeTagMonatJahr(const DatumPartsList& teile, int& tag, int& monat, int& jahr) {
    for (const DatumPart& teil : teile) {
        (teil.zeichen == 'd' ? tag : teil.zeichen == 'M' ? monat : jahr) = teil.zahl;
    }
}

}  // namespace noktrarules_27_0
