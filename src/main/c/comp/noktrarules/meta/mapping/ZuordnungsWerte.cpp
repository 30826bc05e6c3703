/*
 * Supplies the mapping with value copies, field lookups and sums. Values are moved from pointer
 * keys to identifier keys so that they can be found by content, and sums are computed as
 * `RationalNumber` and written back in the field's own format.
 */
#include "comp/noktrarules/meta/mapping/ZuordnungsWerte.h"

#include "comp/base/Latin9.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/values/basic/RationalNumber.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::int32_t kStellenDerSumme = 4;

}  // namespace

WerteNachIdentifier wandleWerteUm(const WerteNachZeiger& werte) {
    WerteNachIdentifier kopie;
    for (const auto& [identifier, wert] : werte) {
        // Different pointers may lead to equal identifiers; `try_emplace` then leaves the entry
        // already present untouched.
        kopie.try_emplace(IdentifierImpl(*identifier), wert);
    }
    return kopie;
}

const IMetaFeld* findeMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart) {
    return boost::any_cast<const IMetaFeld*>(datenart.getWertParams(MetaDatenartVZApp::KEY_MetaFeld, {name}));
}

const IMetaFeld& verlangeMetaFeld(const std::string& name, const IMetaDatenartVZApp& datenart) {
    const IMetaFeld* feld = findeMetaFeld(name, datenart);
    if (feld == nullptr) {
        throw std::runtime_error(alvo::concat("Feld ", name, " unbekannt."));
    }
    return *feld;
}

std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = lese<char>(feld, MetaFeld::KEY_DezimalTrenner);
    const int nachkommastellen = lese<int>(feld, MetaFeld::KEY_Nachkommastellen);
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!istNull(wert)) {
            // The number is parsed with a point: with ',' as separator, "1,5" is read as "1.5".
            // Null values are skipped and add nothing.
            summe += RationalNumber(ersetzeZeichen(wert, trenner, '.'));
        }
    }
    const RationalNumber gerundet = summe.runde(kStellenDerSumme, kKaufmaennisch);
    if (gerundet.isUngueltig()) {
        throw std::runtime_error(alvo::concat("Die Summe für das Feld '"_l9,
                                              lese<std::string>(feld, MetaFeld::KEY_PfadName),
                                              "' ist zu groß."_l9));
    }
    const std::string text = gerundet.toString(kStellenDerSumme, kKaufmaennisch);
    // Zeros are cut while the separator is still ','; the field's own one is put in last. With 2
    // decimal places, 1,5 and 2 give "3,5000" and then "3,50", while "1,1250" keeps its third
    // digit as "1,125".
    return ersetzeZeichen(entferneNachkommaNullen(text, nachkommastellen), ',', trenner);
}

}  // namespace noktrarules_27_0
