/*
 * Checks and converts a field that holds one of two configured texts. The check accepts either
 * text in its delivered form, while conversion translates between the delivered and the internal
 * form. The display settings may replace each text separately, and a text they leave unset keeps
 * its internal form on both paths.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionJaNein.h"

#include <algorithm>
#include <tuple>

#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr int kMeldungNurJaOderNein = 49;

}  // namespace

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatParameterJaNein& parameter)
    : wertWahr_(parameter.wertWahr), wertFalsch_(parameter.wertFalsch) {
    // The two texts may differ in length: "true" and "false" give a minimum of 4 and a maximum of
    // 5. Lengths between the two are not excluded by these properties, only by the check.
    setEigenschaft(IMetaFeld::KEY_MinLaenge,
                   static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size())));
    setEigenschaft(IMetaFeld::KEY_MaxLaenge,
                   static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size())));
    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(kTypJaNein));
    setEigenschaft(IMetaFeld::KEY_WertWahr, wertWahr_);
    setEigenschaft(IMetaFeld::KEY_WertFalsch, wertFalsch_);
}

int FormatDefinitionJaNein::pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung*) const {
    // Each text falls back on its own, so the settings may replace yes and leave no as it is.
    const std::string_view ja = kontext.getDarstellungsInformation()->getWertWahrOder(wertWahr_);
    const std::string_view nein = kontext.getDarstellungsInformation()->getWertFalschOder(wertFalsch_);
    if (kontext.getWert() == ja || kontext.getWert() == nein) {
        return kFormalGueltig;
    }
    const std::string vorlage = getFormalenFehlerText(kMeldungNurJaOderNein, kontext);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaNeinFalsch,
                               ersetzeAlle(ersetzeAlle(vorlage, "<trueValue>", ja), "<falseValue>", nein),
                               kontext);
}

int FormatDefinitionJaNein::getFormatTyp() const {
    return kFormatJaNein;
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& wert,
                                                const DarstellungsInformation& darstellung,
                                                bool nachDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
    // The pairs hold references, so no text is copied. The yes pair comes first and wins if both
    // source texts are equal.
    for (const auto& [intern, dargestellt] : {std::tie(wertWahr_, darstellung.getWertWahr()),
                                              std::tie(wertFalsch_, darstellung.getWertFalsch())}) {
        const std::string& von = nachDarstellung ? intern : dargestellt;
        // The second test keeps the marker for an unset text from being handed out as a value, or
        // from being matched on the way inward.
        if (wert == von && dargestellt != DarstellungsInformation::kNichtGesetzt) {
            return nachDarstellung ? dargestellt : intern;
        }
    }
    return wert;
}

}  // namespace noktrarules_27_0
