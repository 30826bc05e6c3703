/*
 * Completes a partial date by editing its format and its text in step, so that each piece added to
 * one has its counterpart in the other.
 */
#include "comp/noktrarules/values/basic/DatumsAngabe.h"

#include "comp/base/Concat.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"
#include "comp/noktrarules/values/basic/Datumsbestandteil.h"

namespace noktrarules_27_0 {

void DatumsAngabe::haengeJahrAn(int jahr) {
    if (Datumsbestandteil::JAHR.kommtVorIn(format_)) {
        return;
    }
    // Only the format is looked at, so both strings must end alike, which `gleicheTrennerAn`
    // brings about.
    if (const std::string trenner = getDatumstrenner(format_); !format_.ends_with(trenner)) {
        format_ += trenner;
        wert_ += trenner;
    }
    format_ += "yyyy";
    wert_ += std::to_string(jahr);
}

void DatumsAngabe::gleicheTrennerAn() {
    const std::string trenner = getDatumstrenner(format_);
    if (wert_.ends_with(trenner) != format_.ends_with(trenner)) {
        (wert_.ends_with(trenner) ? format_ : wert_) += trenner;
    }
}

void DatumsAngabe::ergaenzeTagUndMonat(DatumGrenze grenze) {
    const std::string trenner = getDatumstrenner(format_);
    if (!Datumsbestandteil::MONAT.kommtVorIn(format_)) {
        format_ = alvo::concat("MM", trenner, format_);
        wert_ = alvo::concat(grenze.getStandardMonat(), trenner, wert_);
    }
    // The month has to be there before the last day can be found. With "." as separator and
    // `ENDE`, "2024" becomes "12.2024", then "01.12.2024", and the provisional day gives way to
    // 31.
    if (!Datumsbestandteil::TAG.kommtVorIn(format_)) {
        format_ = alvo::concat("dd", trenner, format_);
        wert_ = alvo::concat("01", trenner, wert_);
        if (grenze == DatumGrenze::ENDE) {
            wert_.replace(0, 2, letzterTagText(*this));
        }
    }
}

}  // namespace noktrarules_27_0
