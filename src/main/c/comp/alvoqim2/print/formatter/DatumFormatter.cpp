/*
 * Formats single dates and date ranges. Each formatter returns the display text and, if the caller
 * passes a companion, fills it with a plainer text, mostly the digits alone. The assessment year
 * from the context completes partial dates and limits the ranges of certain fields.
 */
#include "comp/alvoqim2/print/formatter/DatumFormatter.h"

#include <algorithm>

#include "comp/base/Concat.h"

namespace alvo::print2::businesslogic::formatter {

namespace {

constexpr std::string_view kFullRange = "TT.MM.JJJJ-TT.MM.JJJJ";
constexpr std::string_view kFieldsCutToYear[] = {"/0500703", "/0501903", "/0503903"};

// Only a range of full length qualifies, because cutToYear takes days and years from fixed
// positions among 16 digits.
bool isCutToYear(const DataField& field) {
    return field.getWert().size() == kFullRange.size() &&
           std::ranges::any_of(kFieldsCutToYear,
                               [&field](std::string_view end) { return field.getKennung().ends_with(end); });
}

/// From TTMMJJJJTTMMJJJJ to TTMMTTMM.
std::string cutToYear(std::string_view ziffern, std::string_view jahr) {
    // For the year 2024, "1501202320032024" starts too early, so its start becomes "0101"; its end
    // stays "2003", and the result is "01012003".
    const std::string_view vonTag = ziffern.substr(0, 4);
    const std::string_view vonJahr = ziffern.substr(4, 4);
    const std::string_view bisTag = ziffern.substr(8, 4);
    const std::string_view bisJahr = ziffern.substr(12, 4);
    // Years are compared as text, which orders them rightly only while all have four digits. A
    // range wholly before or after the year has no part to show.
    if ((vonJahr < jahr && bisJahr < jahr) || (vonJahr > jahr && bisJahr > jahr)) {
        return "keinWert";
    }
    return concat(vonJahr < jahr ? "0101" : vonTag, bisJahr > jahr ? "3112" : bisTag);
}

}  // namespace

std::string DatumFormatter::format(const FieldContext& context, std::string* companion) const {
    const std::string& wert = context.getDataField().getWert();
    const std::string& pattern = context.getDataField().getDatumsformat();
    if (pattern == "MM") {
        // "03" in 2024 gives "03.2024", and here the companion keeps the point.
        std::string text = concat(wert, '.', context.getVeranlagungszeitraum());
        setCompanion(companion, text);
        return text;
    }
    if (pattern == "JJJJMMTT") {
        setCompanion(companion, "");
        return concat(wert.substr(6, 2), '.', wert.substr(4, 2), '.', wert.substr(0, 4));
    }
    // The companion gets no added year: "15.03." is shown as "15.03.2024" but leaves "1503" beside
    // it.
    setCompanion(companion, nurZiffern(wert));
    return pattern == "TT.MM." ? wert + context.getVeranlagungszeitraum() : wert;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* companion) const {
    const DataField& field = context.getDataField();
    if (companion != nullptr) {
        const std::string ziffern = nurZiffern(field.getWert());
        *companion = isCutToYear(field) ? cutToYear(ziffern, context.getVeranlagungszeitraum()) : ziffern;
    }
    return field.getWert();
}

}  // namespace alvo::print2::businesslogic::formatter
