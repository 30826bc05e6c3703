/*
 * Formats numbers, money and areas. The field's unit picks the path: a year passes through, an
 * area is split into its parts, and any other number gets a decimal comma, then cents if the field
 * has two decimals, and last its thousands points.
 */
#include "comp/alvoqim2/print/formatter/ZahlFormatter.h"

#include <algorithm>

#include "comp/base/Concat.h"

namespace alvo::print2::businesslogic::formatter {

namespace {

constexpr int kCentStellen = 2;
constexpr std::size_t kGruppe = 3;

std::size_t signLength(char first) {
    return first == '-' || first == '+' ? 1 : 0;
}

}  // namespace

std::string ZahlFormatter::format(const FieldContext& context, std::string* companion) const {
    const DataField& field = context.getDataField();
    if (field.getEinheit() == "JJJJ") {
        return field.getWert();
    }
    std::string text;
    if (field.getEinheit() == "ha/a/m") {
        text = formatHaAM(field.getWert());
    } else {
        const std::string zahl = punktZuKomma(field.getWert());
        // Cents come first, since grouping counts from the comma: "1234567" becomes "12345,67" and
        // then "12.345,67".
        text = formatTausender(field.getNachkommastellen() == kCentStellen ? formatCent(zahl) : zahl);
    }
    setCompanion(companion, text);
    return text;
}

std::string ZahlFormatter::punktZuKomma(std::string_view zahl) {
    return util::replaceAll(zahl, ".", ",");
}

std::string ZahlFormatter::formatCent(std::string_view zahl) {
    if (const std::size_t komma = zahl.rfind(','); komma != std::string_view::npos) {
        return util::padRight(zahl, komma + 1 + kCentStellen, '0');
    }
    // The sign is set aside so that the zeros go behind it: "-5" is padded as "005" and split into
    // "0" and "05". The test for empty protects front().
    const std::string_view sign = zahl.substr(0, zahl.empty() ? 0 : signLength(zahl.front()));
    const std::string cent = util::padLeft(zahl.substr(sign.size()), 1 + kCentStellen, '0');
    return concat(sign, util::dropRight(cent, kCentStellen), ',', util::right(cent, kCentStellen));
}

std::string ZahlFormatter::formatHaAM(std::string_view quadratmeter) {
    // Five digits leave at least one for the hectares: "345" becomes "00345" and then "0/03/45".
    const std::string ziffern = util::padLeft(quadratmeter, 5, '0');
    const std::size_t ar = ziffern.size() - 4;
    return concat(ziffern.substr(0, ar), '/', ziffern.substr(ar, 2), '/', ziffern.substr(ar + 2));
}

std::string ZahlFormatter::formatTausender(std::string_view zahl) {
    const std::size_t first = signLength(zahl.at(0));
    // Without a comma rfind answers npos, the largest value, so the minimum is the full length.
    const std::size_t end = std::min(zahl.rfind(','), zahl.size());
    std::string text;
    for (std::size_t i = 0; i < end; ++i) {
        // The first digit never gets a point before it, so "-123" does not become "-.123".
        if (i > first && (end - i) % kGruppe == 0) {
            text += '.';
        }
        text += zahl[i];
    }
    text += zahl.substr(end);
    return text;
}

}  // namespace alvo::print2::businesslogic::formatter
